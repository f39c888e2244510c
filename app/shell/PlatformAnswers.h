// What the program asks about the system it runs on. The answers are those
// of a current desktop: the newest version code, so that every version test
// takes its modern branch; a style is always in force; no 32-bit process on
// a 64-bit system; the NT platform family. Preparing the common controls
// has nothing to do here.
#pragma once

#include <QString>
#include <cstdint>

namespace Quillmark5 {

// Version codes callers compare with: 6 and above have visual styles and
// window transparency.
constexpr int32_t kWindowsVersionNewest = 13;
// The platform family whose administrator work needs IsAdministrator.
constexpr int32_t kPlatformNt = 2;

int32_t GetWindowsVersion();
// The system's own name for itself ("Debian GNU/Linux 12 (bookworm)").
QString GetWindowsVersionName();
bool IsThemed();
bool IsWow64();
int32_t GetPlatformId();
int32_t GetPlatform();
int16_t GetServicePackMajor();
// Nothing to prepare: answers 0, and FreeShellLibrary sets the handle to 0.
intptr_t InitCommonControlsXP();
void FreeShellLibrary(intptr_t &handle);

// Whether the user may do the installation-wide work (register document
// types, change shared settings, replace program files): whether the
// installation folder exists and the user may write it.
bool IsAdministrator();
// The same question for another folder.
bool MayWriteFolder(const QString &folder);

} // namespace Quillmark5
