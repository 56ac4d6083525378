#pragma once

#include <string>
#include <string_view>

#include <QString>

// Value texts are byte strings; widgets show QStrings. The conversion happens here and nowhere else:
// Latin-1 both ways, so that every byte survives a round trip through a widget.
QString ToWidgetText(std::string_view bytes);
std::string FromWidgetText(const QString& text);
