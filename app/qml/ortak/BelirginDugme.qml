pragma ComponentBehavior: Bound
import QtQuick
import Orlivo

// A prominent button: white text on the accent colour.
Dugme {
    belirgin: true
    padding: 8
}
