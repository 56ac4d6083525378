#pragma once

#include <QImage>

struct FrontPanelLayout;

// The picture of a model's front, drawn from its layout at the layout's size: the chassis, a socket
// under every copper port's body and strip, a cage under every fibre port's, a recess under every LED,
// the system LEDs' captions, the port numbers and the model name. The indicator panels are laid over
// it, so every drawn socket and LED lies exactly under its indicator.
QImage DrawFrontPicture(const FrontPanelLayout& layout);
