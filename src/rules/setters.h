#pragma once
// The rule setters, one per game (games 12 and 13 share those of 10 and 11).
// Each writes the game's names, deck, all rule flags, the high-pair rank, the
// default paytable with its map, and the counting maps; calling it again
// restores the defaults.
namespace Module1 {

// Natural-card games.
void Set_Rules_JB();        // 1
void Set_Rules_KB();        // 2
void Set_Rules_DB();        // 3
void Set_Rules_DDB();       // 4
void Set_Rules_DDJ();       // 5
void Set_Rules_TBK();       // 6
void Set_Rules_TJK();       // 7
void Set_Rules_RXJ();       // 8
void Set_Rules_RXK();       // 9
void Set_Rules_RXJ_QFH();   // 10, 12
void Set_Rules_RXK_QFH();   // 11, 13
void Set_Rules_AB();        // 41
void Set_Rules_RXA();       // 42
void Set_Rules_HB();        // 43
void Set_Rules_RXH();       // 44
void Set_Rules_RXH_QFH();   // 45
void Set_Rules_A8();        // 51
void Set_Rules_96();        // 52
void Set_Rules_96B();       // 53
void Set_Rules_96D();       // 54
void Set_Rules_96S();       // 55
void Set_Rules_96Z();       // 56
void Set_Rules_96X();       // 57
void Set_Rules_AQB_QFH();   // 58
void Set_Rules_RXJL();      // 60
void Set_Rules_BJB();       // 61
void Set_Rules_BKB();       // 62
void Set_Rules_BQB();       // 63
void Set_Rules_DB_QC();     // 71
void Set_Rules_RXH_QC();    // 72
void Set_Rules_AllQ();      // 91

// Joker and wild-card games.
void Set_Rules_JW();        // 14
void Set_Rules_JWX();       // 15
void Set_Rules_RXW();       // 16
void Set_Rules_RXWA();      // 17
void Set_Rules_RXWK();      // 18
void Set_Rules_RXW_BFL();   // 19
void Set_Rules_RX2J();      // 21
void Set_Rules_RX2JA();     // 22
void Set_Rules_RX2JK();     // 23
void Set_Rules_EYJ();       // 25
void Set_Rules_R7W();       // 26
void Set_Rules_RX3J();      // 28
void Set_Rules_DW();        // 31
void Set_Rules_RXDW();      // 32
void Set_Rules_RX7W();      // 33
void Set_Rules_RXDWBD();    // 34
void Set_Rules_RXLDW();     // 35
void Set_Rules_RXDWJ();     // 37
void Set_Rules_RX7WJ();     // 38
void Set_Rules_RXDWJBD();   // 39
void Set_Rules_RXDWJBW();   // 40

}  // namespace Module1
