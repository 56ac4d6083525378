// The registry of feature dialogs, DDM dialog functions and presets refuses to let one registration
// replace another under the same name; a forms library registers its dialogs by their classes.

#include "main/dialogregistry.h"
#include "main/dialogtable.h"
#include "platform/appexception.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include <QDialog>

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

class TRegisteredByTypeForm : public QDialog {
    Q_OBJECT
public:
    explicit TRegisteredByTypeForm(QWidget* owner) : QDialog(owner) {}
};

// Without Q_OBJECT of its own its meta-object is its base's: registered, it would take the base's name.
class TWithoutOwnMetaObject : public TRegisteredByTypeForm {
public:
    using TRegisteredByTypeForm::TRegisteredByTypeForm;
};

static_assert(NamedDialogClass<TRegisteredByTypeForm>);
static_assert(!NamedDialogClass<TWithoutOwnMetaObject>, "a class the registry would misname is refused");

} // namespace

TEST(DialogRegistry, ADialogIsRegisteredUnderItsClassName) {
    RegisterDialogs<TRegisteredByTypeForm>();
    const FeatureDialogFactory factory = FindFeatureDialog("TRegisteredByTypeForm");
    ASSERT_NE(factory, nullptr);
    const std::unique_ptr<QDialog> dialog(factory(nullptr, FeatureDialogSpec{}));
    EXPECT_STREQ(dialog->metaObject()->className(), "TRegisteredByTypeForm");
    EXPECT_NO_THROW(RegisterDialogs<TRegisteredByTypeForm>()) << "a library registered twice changes nothing";
}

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

#include "dialogregistry_test.moc"
