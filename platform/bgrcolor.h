#pragma once

#include <cstdint>

#include <QColor>

// Colours are kept as 0x00BBGGRR numbers (red in the low byte), as the LED colour maps give them; this
// is the one place where they become Qt colours and back.
QColor ColorFromBgr(int32_t bgr);
int32_t BgrFromColor(const QColor& color);
