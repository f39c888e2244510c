// The program's name and version as it was built.
#pragma once

#include <QString>
#include <cstdint>

namespace Quillmark5 {

// The title of the program's boxes.
QString ProgramTitle();

// The program's version as it was built: major, minor and revision.
int32_t ProgramMajor();
int32_t ProgramMinor();
int32_t ProgramRevision();
// "major.minor.revision".
QString ProgramVersionText();
// The version line of the splash and about windows: text 111018, a blank,
// then "major.minor.0 Build revision".
QString VersionLine();

} // namespace Quillmark5
