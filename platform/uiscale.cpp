#include "platform/uiscale.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include <QGuiApplication>
#include <QScreen>

double ScreenUiScale() {
    if (const char* env = std::getenv("KMR6400_UI_SCALE"); env && *env) {
        try {
            double value = std::stod(env);
            return value == 1.0 ? 1.0 : 1.25;
        } catch (...) {
        }
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return 1.0;
    }
    return std::lround(screen->logicalDotsPerInch()) == 96 ? 1.0 : 1.25;
}

int ScaledSize(int size, double scale) {
    return static_cast<int>(std::trunc(size * scale));
}
