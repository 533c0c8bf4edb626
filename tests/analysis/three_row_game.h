#pragma once
// A three-row game with made-up names and round numbers, small enough to
// write its chart files out by hand: "Big" pays 10, "Small" 1, "Garbage" 0,
// 1000 final hands (100, 300, 600) split by cards kept. The hand names and
// the version text it changes are put back when the object goes.
#include <array>
#include <string>

#include "platform/app_version.h"
#include "rules/catalogue.h"
#include "rules/rule_loading.h"
#include "state/game_state.h"
#include "state/rule_maps.h"
#include "state/totals.h"
#include "state/window_state.h"

namespace TestSupport {

class ThreeRowGame {
public:
    ThreeRowGame() {
        using namespace Module_Count;
        for (int i = 0; i < 3; ++i) savedNames_[static_cast<std::size_t>(i)] = Module1::HS(i);
        savedVersion_ = AppInfo::LongVersion;
        Module1::HS(0) = "Garbage";
        Module1::HS(1) = "Big";
        Module1::HS(2) = "Small";
        Module1::Rule_Name = "TEST POKER";
        AppInfo::LongVersion = "QUIL test 9.9";
        gamekind = 1;
        Module1::N_Jokers = 0;
        Module1::N_HandswithReturn = 3;
        const int ids[] = {1, 2, 0};
        const double pays[] = {10, 1, 0};
        const double totals[] = {100, 300, 600};
        for (int r = 1; r <= 3; ++r) {
            Module1::RH(r) = ids[r - 1];
            Module1::RHO(r) = pays[r - 1];
            Module1::RHOM(r) = 1;
            Total_Count(r) = totals[r - 1];
        }
        Module1::RHOM(0) = 1;
        Module1::J_PayMulti(1) = 1;  // the one-joker multiplier, in step with the rows
        Total_Count_d.Clear();
        Total_Count_d(1, 5) = 40;
        Total_Count_d(1, 4) = 60;
        Total_Count_d(2, 3) = 299.5;
        Total_Count_d(2, 1) = 0.5;
        Total_Count_d(3, 0) = 600;
        T_Analyze_Phase(30) = 90;
        Window2::k_Strategies = 50000;
    }
    ~ThreeRowGame() {
        for (int i = 0; i < 3; ++i) Module1::HS(i) = savedNames_[static_cast<std::size_t>(i)];
        AppInfo::LongVersion = savedVersion_;
        Module1::N_Jokers = 0;
        // The planted rows are no game's rules: the next test that wants game
        // 1 must load it again rather than take these for it.
        Module1::LoadedGameKind = 0;
    }
    ThreeRowGame(const ThreeRowGame&) = delete;
    ThreeRowGame& operator=(const ThreeRowGame&) = delete;

private:
    std::array<std::string, 3> savedNames_;
    std::string savedVersion_;
};

}  // namespace TestSupport
