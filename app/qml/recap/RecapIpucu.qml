pragma ComponentBehavior: Bound
import QtQuick
import Orlivo

// The kit's tooltip in the recap's dark colours.
Ipucu {
    zeminRengi: RecapTema.panel
    yaziRengi: RecapTema.metin
}
