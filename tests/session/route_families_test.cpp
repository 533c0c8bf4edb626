// The whole-game analysers and strategy drivers the route table gives each
// family's games.
#include <gtest/gtest.h>

#include "analysis/game_analysis.h"
#include "session/routes.h"

namespace {

// Which whole-game analysers the ordinary method runs for each game: the
// games whose setters write engine categories and whose drivers exist.
TEST(GameWindowRoutes, EachServedGameHasItsFamilysAnalysers) {
    using namespace Module_Count;
    const struct {
        Integer game;
        void (*totals)();
        void (*chart)();
    } served[] = {
        {1, Analyze_Gametotal_BP, Analyze_GameChart_BP}, {3, Analyze_Gametotal_BP, Analyze_GameChart_BP},
        {4, Analyze_Gametotal_DB, Analyze_GameChart},    {9, Analyze_Gametotal_DB, Analyze_GameChart},
        {41, nullptr, Analyze_GameChart_AB},             {44, nullptr, Analyze_GameChart_XB},
        {51, nullptr, Analyze_GameChart_96},             {52, nullptr, Analyze_GameChart_96},
        {53, nullptr, Analyze_GameChart_96B},            {54, nullptr, Analyze_GameChart_96D},
        {61, nullptr, Analyze_GameChart_XBJB},
        {14, Analyze_Gametotal_JW, Analyze_GameChart_JW}, {15, nullptr, Analyze_GameChart_JK},
        {16, nullptr, Analyze_GameChart_JX},
    };
    for (const auto& s : served) {
        const Session::Route& route = Session::RouteFor(s.game);
        ASSERT_NE(route.chart, nullptr) << s.game;
        EXPECT_EQ(route.totals, s.totals) << s.game;
        EXPECT_EQ(route.chart, s.chart) << s.game;
    }
    for (Integer game : {0, 10, 11, 12, 13, 17, 45, 55, 62, 91}) {
        EXPECT_EQ(Session::RouteFor(game).chart, nullptr) << game;
        EXPECT_EQ(Session::RouteFor(game).totals, nullptr) << game;
    }
    // The one-joker games build their strategy with their own drivers.
    EXPECT_EQ(Session::RouteFor(14).strategy, &Joker_Wild_Driver());
    EXPECT_EQ(Session::RouteFor(15).strategy, &Joker_Deluxe_Driver());
    EXPECT_EQ(Session::RouteFor(16).strategy, &Ranked3K_Joker_Driver());
    EXPECT_EQ(Session::RouteFor(53).strategy, &Sixes_Nines_Bonus_Driver());
    EXPECT_EQ(Session::RouteFor(54).strategy, &Aces_Kings_Bonus_Driver());
    EXPECT_EQ(Session::RouteFor(61).strategy, &Black_Jack_Driver());
}

}  // namespace
