#include "platform/promptservice.h"

#include <QApplication>
#include <QMessageBox>

namespace {

class MessageBoxPromptService final : public PromptService {
public:
    PromptResult Show(PromptKind kind, const QString& caption, const QString& text, PromptButtons buttons,
                      QWidget* parent) override {
        QMessageBox::Icon icon = QMessageBox::Information;
        switch (kind) {
        case PromptKind::Information:
            icon = QMessageBox::Information;
            break;
        case PromptKind::Warning:
            icon = QMessageBox::Warning;
            break;
        case PromptKind::Error:
            icon = QMessageBox::Critical;
            break;
        case PromptKind::Confirmation:
            icon = QMessageBox::Question;
            break;
        }
        QMessageBox::StandardButtons set = QMessageBox::Ok;
        switch (buttons) {
        case PromptButtons::Ok:
            set = QMessageBox::Ok;
            break;
        case PromptButtons::OkCancel:
            set = QMessageBox::Ok | QMessageBox::Cancel;
            break;
        case PromptButtons::YesNo:
            set = QMessageBox::Yes | QMessageBox::No;
            break;
        case PromptButtons::YesNoCancel:
            set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            break;
        }
        QMessageBox box(icon, caption, text, set, parent);
        // A message may quote switch data; it is never taken for rich text.
        box.setTextFormat(Qt::PlainText);
        switch (box.exec()) {
        case QMessageBox::Ok:
            return PromptResult::Ok;
        case QMessageBox::Yes:
            return PromptResult::Yes;
        case QMessageBox::No:
            return PromptResult::No;
        default:
            return PromptResult::Cancel;
        }
    }
};

std::unique_ptr<PromptService>& InstalledService() {
    static std::unique_ptr<PromptService> service;
    return service;
}

} // namespace

PromptService& Prompt() {
    static MessageBoxPromptService fallback;
    auto& installed = InstalledService();
    return installed ? *installed : static_cast<PromptService&>(fallback);
}

std::unique_ptr<PromptService> SetPromptService(std::unique_ptr<PromptService> service) {
    auto previous = std::move(InstalledService());
    InstalledService() = std::move(service);
    return previous;
}

QString ApplicationTitle() {
    return QStringLiteral("KMR-6400-Series");
}

void ShowInformation(const QString& text, QWidget* parent) {
    Prompt().Show(PromptKind::Information, ApplicationTitle(), text, PromptButtons::Ok, parent);
}

void ShowWarning(const QString& text, QWidget* parent) {
    Prompt().Show(PromptKind::Warning, ApplicationTitle(), text, PromptButtons::Ok, parent);
}

void ShowError(const QString& text, QWidget* parent) {
    Prompt().Show(PromptKind::Error, ApplicationTitle(), text, PromptButtons::Ok, parent);
}

PromptResult AskOkCancel(const QString& text, QWidget* parent) {
    return Prompt().Show(PromptKind::Confirmation, ApplicationTitle(), text, PromptButtons::OkCancel, parent);
}

PromptResult AskYesNo(const QString& text, QWidget* parent) {
    return Prompt().Show(PromptKind::Confirmation, ApplicationTitle(), text, PromptButtons::YesNo, parent);
}

void ShowException(const std::exception& e, QWidget* parent) {
    Prompt().Show(PromptKind::Error, ApplicationTitle(), QString::fromLocal8Bit(e.what()), PromptButtons::Ok,
                  parent);
}
