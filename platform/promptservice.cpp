#include "platform/promptservice.h"

#include "platform/closeasked.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace {

// The window whose write the box shown now tells (WriteOutcomeBox).
QPointer<QWidget>& WriteOutcomeWindow() {
    static QPointer<QWidget> window;
    return window;
}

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
        // The box opens with the focus on its first answer (OK, Yes), which Enter presses, whether or not
        // the window system has activated it yet.
        box.setDefaultButton(buttons == PromptButtons::Ok || buttons == PromptButtons::OkCancel
                                 ? QMessageBox::Ok
                                 : QMessageBox::Yes);
        if (const QWidget* telling = WriteOutcomeWindow();
            telling != nullptr && parent != nullptr && parent->window() == telling->window()) {
            CloseAsked::HandOnClosesBeforeBox(parent);
        }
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

PromptService& ServiceInForce() {
    static MessageBoxPromptService fallback;
    auto& installed = InstalledService();
    return installed ? *installed : static_cast<PromptService&>(fallback);
}

// One prompt being shown: the window it is shown over (null: over every window).
struct OpenPrompt {
    QPointer<QWidget> window;
    bool overAll = false;
};

std::vector<OpenPrompt>& OpenPrompts() {
    static std::vector<OpenPrompt> open;
    return open;
}

// Keeps a prompt in the list of open ones while it is shown, however its display ends.
class PromptShown {
public:
    explicit PromptShown(QWidget* parent) {
        QWidget* window = parent != nullptr ? parent->window() : QApplication::activeModalWidget();
        OpenPrompts().push_back({window, window == nullptr});
    }
    ~PromptShown() { OpenPrompts().pop_back(); }
    PromptShown(const PromptShown&) = delete;
    PromptShown& operator=(const PromptShown&) = delete;
};

// The service callers reach: the one in force, with every prompt known as open while it is shown.
class TrackedPromptService final : public PromptService {
public:
    PromptResult Show(PromptKind kind, const QString& caption, const QString& text, PromptButtons buttons,
                      QWidget* parent) override {
        const PromptShown shown(parent);
        return ServiceInForce().Show(kind, caption, text, buttons, parent);
    }
};

// Whether the window is the other one or is owned by it (its parent chain leads there).
bool OwnedBy(const QWidget* window, const QWidget* owner) {
    for (const QWidget* up = window; up != nullptr; up = up->parentWidget()) {
        if (up == owner) {
            return true;
        }
    }
    return false;
}

} // namespace

WriteOutcomeBox::WriteOutcomeBox(QWidget* window) : outer_(WriteOutcomeWindow().data()) {
    WriteOutcomeWindow() = window;
}

WriteOutcomeBox::~WriteOutcomeBox() {
    WriteOutcomeWindow() = outer_;
}

PromptService& Prompt() {
    static TrackedPromptService tracked;
    return tracked;
}

bool PromptOpenOver(const QObject* object) {
    const QObject* up = object;
    while (up != nullptr && !up->isWidgetType()) {
        up = up->parent();
    }
    const QWidget* window = up != nullptr ? static_cast<const QWidget*>(up)->window() : nullptr;
    return std::any_of(OpenPrompts().begin(), OpenPrompts().end(), [window](const OpenPrompt& prompt) {
        return prompt.overAll || (window != nullptr && prompt.window && OwnedBy(prompt.window, window));
    });
}

std::unique_ptr<PromptService> NewMessageBoxPromptService() {
    return std::make_unique<MessageBoxPromptService>();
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
