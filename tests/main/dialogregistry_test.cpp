// The registry of feature dialogs, DDM dialog functions and presets refuses to let one registration
// replace another under the same name.

#include "main/dialogregistry.h"
#include "platform/appexception.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

QDialog* FirstDialog(QWidget*, const FeatureDialogSpec&) {
    return nullptr;
}
QDialog* SecondDialog(QWidget*, const FeatureDialogSpec&) {
    return nullptr;
}
void FirstDdm(const std::string&, double) {}
void SecondDdm(const std::string&, double) {}
void FirstPreset(int) {}
void SecondPreset(int) {}

} // namespace

TEST(DialogRegistry, ADuplicateNameWithAnotherFunctionRaises) {
    const struct {
        const char* what;
        std::function<void()> first, same, other;
        std::function<bool()> firstKept;
    } cases[] = {
        {"feature dialog", [] { RegisterFeatureDialog("TRegistryTestForm", &FirstDialog); },
         [] { RegisterFeatureDialog("TRegistryTestForm", &FirstDialog); },
         [] { RegisterFeatureDialog("TRegistryTestForm", &SecondDialog); },
         [] { return FindFeatureDialog("TRegistryTestForm") == &FirstDialog; }},
        {"DDM dialog", [] { RegisterDdmDialog("RegistryTestDdm", &FirstDdm); },
         [] { RegisterDdmDialog("RegistryTestDdm", &FirstDdm); },
         [] { RegisterDdmDialog("RegistryTestDdm", &SecondDdm); },
         [] { return FindDdmDialog("RegistryTestDdm") == &FirstDdm; }},
        {"preset", [] { RegisterPreset("RegistryTestPreset", &FirstPreset); },
         [] { RegisterPreset("RegistryTestPreset", &FirstPreset); },
         [] { RegisterPreset("RegistryTestPreset", &SecondPreset); },
         [] { return FindPreset("RegistryTestPreset") == &FirstPreset; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NO_THROW(c.first());
        EXPECT_NO_THROW(c.same()) << "registering the same function again is harmless";
        EXPECT_THROW(c.other(), AppException);
        EXPECT_TRUE(c.firstKept()) << "the first registration stays";
    }
}
