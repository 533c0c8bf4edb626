/*
 * Builds the frame shared by the rule-option dialogs. The constructor fixes the size, modality,
 * 12-pixel text and the two buttons, and the Add helpers place labels, fields and separators on
 * two fixed columns. "Done" accepts only when the subclass's Store returns true. Stored turns a
 * store's optional refusal into that answer and shows the refusal.
 */
#include "windows/option_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Windows {
namespace {

// Labels and "Cancel" start at 20; fields and "Done" start at 200, so each button sits under its
// column.
constexpr int kLabelLeft = 20;
constexpr int kFieldLeft = 200;

}  // namespace

OptionDialog::OptionDialog(const char* objectName, const QString& title, int width, int height, int buttonTop) {
    setObjectName(objectName);
    setWindowTitle(title);
    // CustomizeWindowHint drops the default title-bar buttons, so only the title and close box
    // show; the size cannot change.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(width, height);
    setModal(true);
    // The layout is in pixels for text of 12 points at 72 points to the inch,
    // that is 12 pixels; 12 points on a finer screen would not fit the labels.
    QFont text = font();
    text.setPixelSize(12);
    setFont(text);

    PushButton1 = new QPushButton("Done", this);
    PushButton1->setObjectName("PushButton1");
    PushButton1->setGeometry(kFieldLeft, buttonTop, 80, 20);
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &OptionDialog::PushButton1_Action);

    PushButton2 = new QPushButton("Cancel", this);
    PushButton2->setObjectName("PushButton2");
    PushButton2->setGeometry(kLabelLeft, buttonTop, 80, 20);
    PushButton2->setAutoDefault(false);  // Return stays with "Done"
    connect(PushButton2, &QPushButton::clicked, this, &OptionDialog::PushButton2_Action);
}

void OptionDialog::PushButton1_Action() {
    // A false Store leaves the dialog open with the user's entries, so they can be corrected.
    if (Store()) accept();
}

void OptionDialog::PushButton2_Action() { reject(); }

QLineEdit* OptionDialog::AddField(const QString& objectName, int top, const QString& designText) {
    auto* field = new QLineEdit(designText, this);
    field->setObjectName(objectName);
    // Fields end at 200 + 80 = 280, the right edge that the separator also reaches.
    field->setGeometry(kFieldLeft, top, 80, 22);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return field;
}

QLabel* OptionDialog::AddLabel(const QString& objectName, int top, const QString& caption) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(objectName);
    // Labels end at 20 + 159 = 179, leaving a 21-pixel gap before the fields.
    label->setGeometry(kLabelLeft, top, 159, 20);
    return label;
}

QFrame* OptionDialog::AddSeparator(const QString& objectName, int top) {
    auto* line = new QFrame(this);
    line->setObjectName(objectName);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(kLabelLeft, top, 260, 4);
    return line;
}

void OptionDialog::Fill(QLineEdit* field, const std::string& text, bool select) {
    field->setText(QString::fromStdString(text));
    if (select) {
        // Selecting before focusing means the first keystroke replaces the whole value.
        field->selectAll();
        field->setFocus();
    }
}

std::string OptionDialog::Text(const QLineEdit* field) { return field->text().toStdString(); }

bool OptionDialog::Stored(const std::optional<Session::Refusal>& refusal) {
    // An empty optional means the store succeeded.
    if (!refusal) return true;
    Session::Show(*refusal);
    return false;
}

}  // namespace Windows
