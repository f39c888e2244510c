// Whether the update host can be reached. The test asks the host the update
// information comes from (a HEAD request), never a third party; the system's
// connection state is only read, never changed.
#pragma once

#include <QUrl>

namespace OrvoUpdate {

// True when address answers a HEAD request with any HTTP status within
// timeoutMs; false on a network error, a refused connection or a time-out.
bool CheckWebConnection(const QUrl &address, int timeoutMs = 15000);

// False only when the system's network information reports no connection at
// all; true when it reports one, or when no backend can tell.
bool IsOnline();

} // namespace OrvoUpdate
