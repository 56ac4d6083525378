#include "tests/common/pixmapcache.h"

// The cache tells what it holds only where this is defined before its header (Qt's own tests define it);
// this source compiles alone, without the precompiled headers, so that nothing includes it before.
#define Q_TEST_QPIXMAPCACHE
#include <QPixmapCache>

bool PixmapCacheHoldsAny() {
    // What it holds, rounded up: nothing gives 0.
    return QPixmapCache::totalUsed() > 0;
}
