// The longest a test waits for something that takes well under a second:
// only a hang reaches it, also on a machine whose every core is busy with
// other work. A test that waits for a condition waits this long and goes on
// the moment the condition holds, so the bound costs nothing when all is
// well.
#pragma once

namespace testsupport {

constexpr int kHangMs = 30000;

} // namespace testsupport
