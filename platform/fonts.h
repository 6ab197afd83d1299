#pragma once

namespace platform {

// Maps the face names the windows were designed with onto installed free fonts.
// Called once by the program and by the test and benchmark mains.
void InstallFontSubstitutions();

}  // namespace platform
