// The state of the keyboard's modifier keys.
#pragma once

namespace Quillmark5 {

bool IsCtrlDown();

} // namespace Quillmark5
