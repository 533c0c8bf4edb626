#pragma once
// The frame shared by the rule-option dialogs: a movable modal dialog of
// fixed size with a close box, labels at the left and right-aligned fields at
// the right, "Cancel" (PushButton2, Escape) at the bottom left and "Done"
// (PushButton1, Return) at the bottom right, all text at 12 points.
//
// "Done" hands the fields to the dialog's Store and closes when it returns
// true; "Cancel" and the close box close without storing. Each dialog has one
// instance at a time: its command creates it, which fills the fields from the
// current values, shows it modally and destroys it when it closes, so every
// opening shows the values current at that moment.
#include <QDialog>
#include <QPointer>
#include <optional>
#include <string>

#include "session/game.h"
#include "session/options.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Windows {

class OptionDialog : public QDialog {
    Q_OBJECT
public:
    QPushButton* PushButton1 = nullptr;  // "Done"
    QPushButton* PushButton2 = nullptr;  // "Cancel"

    void PushButton1_Action();
    void PushButton2_Action();

protected:
    OptionDialog(const char* objectName, const QString& title, int width, int height, int buttonTop);
    // A right-aligned field (left 200, 80 x 22) and its label (left 20, 159 wide).
    QLineEdit* AddField(const QString& objectName, int top, const QString& designText);
    QLabel* AddLabel(const QString& objectName, int top, const QString& caption);
    // A horizontal line from the labels' left edge to the fields' right edge.
    QFrame* AddSeparator(const QString& objectName, int top);
    // Fills a field and, for the first one, selects its whole text.
    static void Fill(QLineEdit* field, const std::string& text, bool select = false);
    static std::string Text(const QLineEdit* field);
    // A store's answer: true when nothing was refused, else the refusal
    // shown and false.
    static bool Stored(const std::optional<Session::Refusal>& refusal);

    // Stores the fields; false keeps the dialog open.
    virtual bool Store() = 0;
};

// The single instance of a dialog class and its menu command.
template <class Form>
class Single {
public:
    Form* Existing() const { return form_.data(); }
    Form* Instance() {
        if (!form_) {
            form_ = new Form;
            form_->Event_Open();
        }
        return form_.data();
    }
    // The menu command: refused while a game analysis runs, else the dialog
    // shown modally and destroyed when it closes.
    void ShowModal() {
        if (const std::optional<Session::Refusal> refusal = Session::OptionChangeRefusal()) {
            Session::Show(*refusal);
            return;
        }
        QPointer<Form> form = Instance();
        form->exec();
        delete form.data();
    }

private:
    QPointer<Form> form_;
};

}  // namespace Windows
