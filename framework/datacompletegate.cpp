#include "framework/datacompletegate.h"

#include "platform/promptservice.h"
#include "platform/widgettext.h"

bool DataCompleteGate::Pass(QWidget* parent) const {
    if (complete_) {
        return true;
    }
    ShowInformation(ToWidgetText(refusal_), parent);
    return false;
}

bool DataCompleteGate::AllowsClose(QWidget* parent) const {
    return !refusesClose_ || Pass(parent);
}
