// "Analyze" by the ordinary method: the 32 holds listed best first with the
// draws the brute-force oracle counts, the summary and label lines, the
// columns of each game, and the refusal of games the method does not serve.
#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include <QComboBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>

#include "counting/holds.h"
#include "hand_fixture.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "rules/catalogue.h"
#include "session/window1_hand.h"
#include "state/results.h"
#include "state/strategy_state.h"
#include "state/settings_state.h"
#include "support/oracle.h"
#include "windows/list_cells.h"
#include "windows/window_settings.h"

namespace {

using HandTest::HandWindow;

// The hold pattern a list row shows: the positions its hold text keeps.
int PatternOf(const QString& holdText) {
    std::uint8_t mask = 0;
    for (int p = 0; p < 5; ++p) {
        if (holdText[p] != '-') mask |= static_cast<std::uint8_t>(1u << p);
    }
    return Holds::PatternOfMask(mask);
}

double Number(const QString& text) { return Fmt::Val(text.toStdString()); }

class HandAnalysis : public HandWindow {
protected:
    // Every list row against the brute-force count of its hold's draws under
    // the current game: the draws per paytable row, their number, the EV and
    // hit they give, the engine's values as the list cuts them, best first.
    // With rowsOfIds each final hand goes to the row that pays its hand id,
    // as the ordinary method pays a hand holding the joker (the oracle's
    // rows of such a game follow the array method's joker blocks).
    void expectTheOraclesDraws(bool rowsOfIds = false) {
        const std::vector<TestSupport::DrawCounts> oracle =
            TestSupport::CountAllHolds(TestSupport::EvaluatorOfGame(Module_Count::gamekind));
        const Integer n = Module1::N_HandswithReturn;
        std::set<int> seen;
        double previousEV = 1e9;
        for (int r = 0; r < 32; ++r) {
            SCOPED_TRACE(r);
            const int h = PatternOf(listCell(r, 0));
            ASSERT_GE(h, 0);
            seen.insert(h);
            const TestSupport::DrawCounts& o = oracle[static_cast<std::size_t>(h)];
            std::vector<Int64> byRow(static_cast<std::size_t>(n + 1));
            for (Integer j = 1; j <= n; ++j) byRow[static_cast<std::size_t>(j)] = rowsOfIds ? 0 : o.byRow(j);
            for (Integer id = 0; rowsOfIds && id <= Module1::kMaxHandId; ++id) {
                if (o.byId(id) == 0) continue;
                const Integer row = Module1::InvRH(id);
                ASSERT_TRUE(row >= 1 && row <= n) << "hand id " << id;
                byRow[static_cast<std::size_t>(row)] += o.byId(id);
            }
            EXPECT_EQ(listCell(r, 0).toStdString(), Module_Count::C_Hands(h) + " ");
            EXPECT_EQ(Number(listCell(r, 3)), static_cast<double>(o.draws));
            double pays = 0, hits = 0;
            for (Integer j = 1; j <= n; ++j) {
                const double count = static_cast<double>(byRow[static_cast<std::size_t>(j)]);
                EXPECT_EQ(Number(listCell(r, static_cast<int>(j) + 3)), count) << "row " << j;
                pays += Module1::RHO(j) * count;
                if (j < n) hits += count;
            }
            const double ev = pays / static_cast<double>(o.draws);
            // Seven characters below 10, seven significant digits above.
            EXPECT_NEAR(Number(listCell(r, 1)), ev, std::max(1e-5, std::fabs(ev) * 1e-6));
            EXPECT_NEAR(Number(listCell(r, 2)), hits / static_cast<double>(o.draws), 1e-5);
            EXPECT_EQ(listCell(r, 1).toStdString(), Window1::EVText(Module_Count::C_EV(h)));
            EXPECT_EQ(listCell(r, 2).toStdString(), Window1::HitText(Module_Count::C_Hit(h)));
            EXPECT_LE(ev, previousEV + 1e-12);
            previousEV = ev;
        }
        EXPECT_EQ(seen.size(), 32u);
    }

    void valueHand(std::initializer_list<Integer> cards) {
        ordinaryMethod();
        pressAll(cards);
        ASSERT_TRUE(hand->PushButton1->isEnabled());
        analyze();
    }
};

TEST_F(HandAnalysis, Game1ListsAll32HoldsWithTheSummaryLine) {
    valueHand({1, 9, 26, 28, 49});
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(headings(), (QStringList{"Hold", "EV", "Hit", "Variation", "RF", "SF", "4K", "FH", "FL", "ST", "3K", "2P",
                                       "JB", "NA"}));
    EXPECT_EQ(hand->StaticText1->text(), "As9sKd2cTh (NA) 1,9,26,28,49");
    EXPECT_EQ(hand->StaticText2->text().toStdString(), Module1::Rule_Name);
    EXPECT_FALSE(hand->StaticText3->text().isEmpty());
    expectTheOraclesDraws();
}

// The window keeps the positions and sizes it was laid out with, so what it
// shows must fit them: no button caption or summary line is cut, and every
// column of the result list can be brought into view.
TEST_F(HandAnalysis, EveryTextFitsItsControlAndEveryColumnCanBeReached) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hand));
    for (QPushButton* b : {hand->PushButton1, hand->PushButton2, hand->PushButton3, hand->PushButton4}) {
        // The caption and the margin and frame the style draws around it.
        QStyleOptionButton option;
        option.initFrom(b);
        const int around = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, b) +
                           2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, b);
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + around, b->width()) << b->text().toStdString();
    }
    EXPECT_LE(hand->CheckBox1->sizeHint().width(), hand->CheckBox1->width());

    // Two-digit card numbers make the longest summary of five natural cards.
    valueHand({40, 44, 48, 50, 52});
    const QString summary = hand->StaticText1->text();
    ASSERT_TRUE(summary.endsWith("40,44,48,50,52")) << summary.toStdString();
    EXPECT_LE(hand->StaticText1->fontMetrics().horizontalAdvance(summary), hand->StaticText1->width());

    // A four-card royal: the best EV is above 10 and shows all its digits.
    key(Qt::Key_C);
    pressAll({10, 11, 12, 13, 15});
    analyze();
    ASSERT_GE(Number(listCell(0, 1)), 10.0);
    QCoreApplication::processEvents();
    const QTableWidget* list = hand->ListBox1;
    const QAbstractItemView* view = list;
    for (int c = 0; c < list->columnCount(); ++c) {
        EXPECT_GE(list->columnWidth(c), view->sizeHintForColumn(c)) << "column " << c;
    }
    int total = 0;
    for (int c = 0; c < list->columnCount(); ++c) total += list->columnWidth(c);
    EXPECT_TRUE(total <= list->viewport()->width() || list->horizontalScrollBar()->isVisible())
        << total << " wide in " << list->viewport()->width();
}

// Every number of the hold list reads whole at the window's size, with the
// text size of a first start and with the largest the Settings dialog
// offers, an EV of 10 or more included.
TEST_F(HandAnalysis, EveryNumberOfTheHoldListReadsWhole) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hand));
    const Integer saved = Module1::V_FontSize_Anyhand;
    for (bool largest : {false, true}) {
        SCOPED_TRACE(largest ? "largest text size" : "text size of a first start");
        Module1::V_FontSize_Anyhand = 0;
        if (largest) {
            menu().WindowActivated(hand);
            choose("Option_Settings");
            Window_Settings::Form* settings = Window_Settings::Existing();
            ASSERT_NE(settings, nullptr);
            settings->PopupMenu(4)->setCurrentIndex(settings->PopupMenu(4)->count() - 1);
            settings->PushButton3->click();
            ASSERT_EQ(Module1::V_FontSize_Anyhand, 12);
        }
        // A four-card royal: the best EV is above 10.
        key(Qt::Key_C);
        pressAll({10, 11, 12, 13, 15});
        analyze();
        ASSERT_GE(Number(listCell(0, 1)), 10.0);
        const std::vector<std::string> cut = ListCells::CutCells(hand->ListBox1);
        EXPECT_TRUE(cut.empty()) << ListCells::Describe(cut);
        EXPECT_TRUE(ListCells::LastColumnReachesTheEdge(hand->ListBox1));
    }
    Module1::V_FontSize_Anyhand = saved;
}

// Games of both families the ordinary road serves, on a plain deal and on a
// deal where the game splits its rows: dealt quads with a low kicker in the
// kicker games, dealt aces and eights in the qualified-rank games. The heavy
// tests of the session count these deals in every game 1-9 and 51-54.
TEST_F(HandAnalysis, ServedGamesShowTheDrawsTheOracleCounts) {
    ordinaryMethod();
    const std::array<Integer, 5> plain = {1, 9, 26, 28, 49};
    for (Integer game : {1, 9, 52, 54}) {
        const std::array<Integer, 5> split =
            game <= 9 ? std::array<Integer, 5>{1, 3, 14, 27, 40} : std::array<Integer, 5>{1, 14, 8, 21, 40};
        for (const std::array<Integer, 5>& deal : {plain, split}) {
            SCOPED_TRACE(testing::Message() << "game " << game << " deal " << deal[1]);
            selectGame(game);
            key(Qt::Key_C);
            for (Integer c : deal) press(c);
            analyze();
            ASSERT_EQ(host.messages, std::vector<std::string>{});
            ASSERT_EQ(headings().size(), Module1::N_HandswithReturn + 4);
            expectTheOraclesDraws();
        }
    }
}

// The high-pair games: a pair of queens pays in game 44 only, a pair of
// aces in all four.
TEST_F(HandAnalysis, Games41To44ShowTheDrawsTheOracleCounts) {
    ordinaryMethod();
    for (Integer game = 41; game <= 44; ++game) {
        SCOPED_TRACE(game);
        selectGame(game);
        key(Qt::Key_C);
        for (Integer c : {12, 25, 1, 33, 48}) press(c);  // Qs Qd As 7c 9h
        analyze();
        ASSERT_EQ(host.messages, std::vector<std::string>{});
        ASSERT_EQ(headings().size(), Module1::N_HandswithReturn + 4);
        expectTheOraclesDraws();
    }
}

// "Js,Jc Bonus": four aces with the jack of hearts draw for a black jack,
// with the jack of spades they stand.
TEST_F(HandAnalysis, Game61ShowsTheDrawsTheOracleCounts) {
    ordinaryMethod();
    selectGame(61);
    for (const std::array<Integer, 5>& deal : {std::array<Integer, 5>{1, 14, 27, 40, 50},
                                               std::array<Integer, 5>{1, 14, 27, 40, 11}}) {
        SCOPED_TRACE(deal[4]);
        key(Qt::Key_C);
        for (Integer c : deal) press(c);
        analyze();
        ASSERT_EQ(host.messages, std::vector<std::string>{});
        ASSERT_EQ(headings().size(), Module1::N_HandswithReturn + 4);
        expectTheOraclesDraws();
        EXPECT_EQ(Module_Count::maxEVstrategy, deal[4] == 50 ? 26 : 31);
    }
}

// The one-joker games: every hold draws from the 48 unseen cards, on a deal
// with the joker and on one of five natural cards. "Joker Wild" on four to a
// royal with the joker; "Joker Wild Deluxe" and "Joker Ranked 3K", whose
// joker members split the quads, fives and trips by rank, on four sevens
// with the joker and on three aces.
TEST_F(HandAnalysis, OneJokerGamesShowTheDrawsTheOracleCounts) {
    using Deal = std::array<Integer, 5>;
    const struct {
        Integer game;
        Deal withJoker, natural;
    } kCases[] = {
        {14, {53, 10, 11, 12, 13}, {1, 9, 26, 28, 49}},
        {15, {7, 20, 53, 33, 46}, {1, 14, 27, 10, 37}},
        {16, {7, 20, 53, 33, 46}, {1, 14, 27, 10, 37}},
    };
    ordinaryMethod();
    for (const auto& c : kCases) {
        selectGame(c.game);
        for (const Deal& deal : {c.withJoker, c.natural}) {
            SCOPED_TRACE(std::to_string(c.game) + " " + std::to_string(deal[0]));
            key(Qt::Key_C);
            for (Integer card : deal) press(card);
            analyze();
            ASSERT_EQ(host.messages, std::vector<std::string>{});
            ASSERT_EQ(headings().size(), Module1::N_HandswithReturn + 4);
            expectTheOraclesDraws(true);
        }
    }
}

TEST_F(HandAnalysis, SummaryShowsThePayingRowAndTheLabelTheBestHold) {
    const struct {
        std::initializer_list<Integer> cards;
        const char* summary;
        const char* bestHold;
        const char* label;  // "" when only its start is checked
    } cases[] = {
        {{9, 11, 24, 28, 46}, "9sJsJd2c7h (JB) 9,11,24,28,46", "-JJ-- ", "Pair Jacks,Queens,Kings or Aces"},
        // A pair below jacks pays nothing: the last row's code.
        {{2, 15, 26, 33, 48}, "2s2dKd7c9h (NA) 2,15,26,33,48", "22--- ", "Pair 2s thru Tens"},
        {{1, 10, 11, 12, 13}, "AsTsJsQsKs (RF) 1,10,11,12,13", "ATJQK ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.summary);
        key(Qt::Key_C);
        valueHand(c.cards);
        EXPECT_EQ(hand->StaticText1->text(), c.summary);
        EXPECT_EQ(listCell(0, 0), c.bestHold);
        if (*c.label) {
            EXPECT_EQ(hand->StaticText3->text(), c.label);
        } else {
            EXPECT_TRUE(hand->StaticText3->text().startsWith("Dealt ")) << hand->StaticText3->text().toStdString();
        }
    }
    // The dealt royal: one draw, in the royal's row, and an EV of 10 or more
    // shown whole.
    EXPECT_EQ(listCell(0, 1).toStdString(), Fmt::Str(Module1::RHO(1)));
    EXPECT_EQ(listCell(0, 3), "1");
    EXPECT_EQ(listCell(0, 4), "1");
}

TEST_F(HandAnalysis, ARandomDealIsValuedInTheOrderDrawn) {
    ordinaryMethod();
    for (std::uint64_t seed : {3u, 11u, 42u}) {
        Platform::SeedRandom(seed);
        key(Qt::Key_R);
        std::vector<Integer> drawn;
        QStringList numbers;
        for (Integer i = 0; i <= 4; ++i) {
            drawn.push_back(Module1::RowCards(i));
            numbers << QString::number(Module1::RowCards(i));
        }
        // A game analysis may have left other cards in D_cards meanwhile.
        for (Integer i = 1; i <= 5; ++i) Module1::D_cards(i) = 0;
        analyze();
        EXPECT_EQ(dealt(), drawn);
        EXPECT_TRUE(hand->StaticText1->text().endsWith(") " + numbers.join(','))) << hand->StaticText1->text().toStdString();
        EXPECT_TRUE(hand->StaticText1->text().startsWith(QString::fromStdString(Module1::Dealthand_long)));
    }
}

// The rows stay while the columns do; new columns clear them, since another
// game's rows under them would read as this game's.
TEST_F(HandAnalysis, ColumnsFollowTheGameAndNewColumnsClearTheRows) {
    valueHand({1, 9, 26, 28, 49});
    const QString best = listCell(0, 0);
    press(49);  // four cards: a game change analyses nothing
    QStringList previous = headings();
    bool cleared = false;
    for (Integer game : {2, 14, 91, 1}) {
        SCOPED_TRACE(game);
        selectGame(game);
        QStringList expected{"Hold", "EV", "Hit", "Variation"};
        for (Integer j = 1; j <= Module1::N_HandswithReturn; ++j) {
            const String code = Module1::HandCode(Module1::RH(j));
            if (code != "-") expected << QString::fromStdString(code);
        }
        EXPECT_EQ(headings(), expected);
        cleared = cleared || expected != previous;
        if (cleared) {
            EXPECT_TRUE(listEmpty());
        } else {
            EXPECT_EQ(listCell(0, 0), best);
        }
        previous = expected;
        EXPECT_EQ(hand->StaticText2->text().toStdString(), Module1::Rule_Name);
    }
    EXPECT_TRUE(cleared);
    selectGame(91);
    EXPECT_EQ(hand->ListBox1->columnCount(), 31);
    selectGame(1);
    EXPECT_EQ(hand->ListBox1->columnCount(), 14);
}

// Games of one joker or none that the ordinary method does not serve (for
// good, or until their own drivers exist) are refused, and nothing of the
// last hand stays on show. Decks of more jokers: the next test.
TEST_F(HandAnalysis, UnservedGamesAreRefusedAndTheListCleared) {
    for (Integer game : {10, 13, 17, 19, 45, 55, 62, 91}) {
        SCOPED_TRACE(game);
        selectGame(1);
        key(Qt::Key_C);
        valueHand({1, 9, 26, 28, 49});
        ASSERT_FALSE(listEmpty());
        host.messages.clear();
        selectGame(game);  // five cards selected: the game change values them
        EXPECT_EQ(host.messages, std::vector<std::string>{"Not Support: " + Fmt::Str(game)});
        EXPECT_TRUE(listEmpty());
        EXPECT_EQ(hand->StaticText1->text(), "");
        EXPECT_EQ(hand->StaticText3->text(), "");
        analyze();
        EXPECT_EQ(host.messages.size(), 2u);
    }
}

// The ordinary method has no road for a deck of two or three jokers. Choosing
// such a game with five cards selected values nothing and says nothing;
// "Analyze" then says so and leaves the list and both labels as they were.
TEST_F(HandAnalysis, TwoOrThreeJokersHaveNoOrdinaryRoadAndChangeNothing) {
    for (Integer game : {21, 22, 23, 28}) {
        SCOPED_TRACE(game);
        selectGame(1);
        key(Qt::Key_C);
        valueHand({1, 9, 26, 28, 49});
        const QString dealt = hand->StaticText1->text();
        const QString strategy = hand->StaticText3->text();
        ASSERT_FALSE(dealt.isEmpty());
        host.messages.clear();
        selectGame(game);
        EXPECT_EQ(host.messages, std::vector<std::string>{});
        EXPECT_EQ(hand->StaticText1->text(), dealt);
        EXPECT_EQ(hand->StaticText3->text(), strategy);
        hand->ListBox1->item(0, 0)->setText("kept");  // whatever the list shows stays
        analyze();
        EXPECT_EQ(host.messages,
                  std::vector<std::string>{"Jokers=" + Fmt::Str(Module1::N_Jokers) + ", Error in Action"});
        EXPECT_EQ(listCell(0, 0), "kept");
        EXPECT_EQ(hand->StaticText1->text(), dealt);
        EXPECT_EQ(hand->StaticText3->text(), strategy);
        EXPECT_TRUE(hand->PushButton1->isEnabled());
    }
}

TEST_F(HandAnalysis, AGameChosenHereReloadsItsPaysAndValuesTheHandAtOnce) {
    valueHand({1, 10, 11, 12, 13});
    const QString game1Best = listCell(0, 1);
    form->Listbox1->item(0, 1)->setText("1234");  // a pay typed in the main window
    ASSERT_EQ(Module1::RHO(1), 1234.0);
    selectGame(1);  // the current game again: its default pays come back
    EXPECT_EQ(Module1::RHO(1), Fmt::Val(game1Best.toStdString()));
    EXPECT_EQ(listCell(0, 1), game1Best);

    selectGame(2);
    EXPECT_EQ(hand->lastgame(), 2);
    EXPECT_EQ(hand->StaticText2->text().toStdString(), Module1::Rule_Name);
    EXPECT_EQ(form->StaticText2->text().toStdString(), Module1::Rule_Name);
    EXPECT_EQ(cell(0, 1).toStdString(), Fmt::Str(Module1::RHO(1)));  // the main window's schedule
    EXPECT_EQ(listCell(0, 1).toStdString(), Fmt::Str(Module1::RHO(1)));
    EXPECT_EQ(host.messages, std::vector<std::string>{});
}

// A game chosen in the main window reaches the hand window at once, and its
// next "Analyze" values the hand with the pays typed there.
TEST_F(HandAnalysis, AGameChangedElsewhereKeepsThePaysTypedThere) {
    ordinaryMethod();
    pressAll({1, 10, 11, 12, 13});
    menu().WindowActivated(form);
    choose(menu().GameItemName(2));
    EXPECT_EQ(hand->lastgame(), 2);
    form->Listbox1->item(0, 1)->setText("1000");
    menu().WindowActivated(hand);
    analyze();
    EXPECT_EQ(hand->lastgame(), 2);
    EXPECT_EQ(Module1::RHO(1), 1000.0);
    EXPECT_EQ(listCell(0, 1), "1000");
    EXPECT_EQ(hand->StaticText2->text().toStdString(), Module1::Rule_Name);
    EXPECT_EQ(headings().size(), Module1::N_HandswithReturn + 4);
}

}  // namespace
