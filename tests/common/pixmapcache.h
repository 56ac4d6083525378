#pragma once

// Whether the application's pixmap cache holds any pixmap (of the controls the style drew, among the
// rest).
bool PixmapCacheHoldsAny();
