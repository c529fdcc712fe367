// The client's clock: Core Data and plist dates count seconds from
// 2001-01-01 UTC, this many seconds after the Unix epoch.
#pragma once

namespace orlivo {

inline constexpr double unixIle2001Farki = 978307200;

}  // namespace orlivo
