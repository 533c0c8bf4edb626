/*
 * Builds the Qualified Cards option dialog on the OptionDialog frame: two card fields and two
 * multiplier fields, with their labels. Event_Open fills the fields from
 * Session::QualifiedCardsFields. Store sends the four texts back in that order, cards first, and
 * returns what Stored makes of the answer.
 */
#include "windows/window_qk.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Window_qk {
namespace {

Windows::Single<Form> g_dialog;

}  // namespace

Form::Form() : OptionDialog("Window_qk", "Qualified Cards Definition", 300, 300, 260) {
    const char* const cardCaptions[] = {"Qualified Card 1 (QC1) :", "Qualified Card 2 (QC2) :"};
    const char* const cardDesigns[] = {"12", "38"};
    const char* const multiplierDesigns[] = {"2", "4"};
    for (std::size_t i = 0; i < 2; ++i) {
        // Card rows sit 32 apart, at 25 and 57.
        const int top = 25 + 32 * static_cast<int>(i);
        cards_[i] = AddField(QString("EditField1_%1").arg(i), top, cardDesigns[i]);
        cardLabels_[i] = AddLabel(QString("StaticText1_%1").arg(i), top, cardCaptions[i]);
    }
    Separator1 = AddSeparator("Separator1", 133);
    for (std::size_t i = 0; i < 2; ++i) {
        multipliers_[i] = AddField(QString("EditField2_%1").arg(i), 160 + 32 * static_cast<int>(i), multiplierDesigns[i]);
    }
    // The multiplier labels are added outside the loop, at the same tops as the multiplier fields,
    // 160 and 192.
    Label1 = AddLabel("Label1_0", 160, "Multiplier of QC1 or QC2 :");
    Label2 = AddLabel("Label2_1", 192, "Multiplier of QC1and QC2 :");
    // Each widget is linked to the next: 6 widgets give 5 links, from PushButton1 to PushButton2.
    QWidget* order[] = {PushButton1, cards_[0], cards_[1], multipliers_[0], multipliers_[1], PushButton2};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void Form::Event_Open() {
    // Texts 0..1 are the cards and 2..3 the multipliers, the order Store sends back.
    const std::array<std::string, 4> texts = Session::QualifiedCardsFields();
    for (std::size_t i = 0; i < 2; ++i) Fill(multipliers_[i], texts[2 + i]);
    Fill(cards_[1], texts[1]);
    Fill(cards_[0], texts[0], true);  // typing replaces the first card
}

bool Form::Store() {
    return Stored(Session::StoreQualifiedCards(
        {Text(cards_[0]), Text(cards_[1]), Text(multipliers_[0]), Text(multipliers_[1])}));
}

Form* Existing() { return g_dialog.Existing(); }
Form* Instance() { return g_dialog.Instance(); }
void ShowModal() { g_dialog.ShowModal(); }

}  // namespace Window_qk
