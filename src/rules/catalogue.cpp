/*
 * Holds the hand catalogue as a fixed table of id, short code and display name, and copies it into
 * the shared arrays HS (names) and HSS (codes). Set_Hands must run before those arrays give any
 * name. It writes only the ids the table lists, so ids between entries, such as 34 or 100..111,
 * keep whatever the arrays already hold. HandName and HandCode read the arrays back after a range
 * check and return a shared empty string for ids outside 0..kMaxHandId.
 */
#include "rules/catalogue.h"

namespace Module1 {
namespace {

// One catalogue row. The table's order does not matter, since each row writes to its own id; a
// repeated id would let the later row win.
struct Entry {
    // Index into HS and HSS, so it must lie within the arrays' bounds.
    int id;
    // Short code stored in HSS; ids 127..129 have an empty code but a name.
    const char* code;
    // Display name stored in HS; for example, id 10 gives "Natural Royal Flush".
    const char* name;
};

// Per-kicker quads (13 x q + 87 + k, ids 102..268) have no entries of their
// own; ids 112..129 inside that range hold the "QPos" and "Sequential" hands.
constexpr Entry kCatalogue[] = {
    {0, "NA", "Garbage"},
    {1, "1P", "One Pair"},
    {2, "2P", "Two Pair"},
    {3, "3K", "Three of a Kind"},
    {4, "ST", "Straight"},
    {5, "FL", "Flush"},
    {6, "FH", "Full House"},
    {7, "4K", "Four of a Kind"},
    {8, "SF", "Straight Flush"},
    {9, "5K", "Five of a Kind"},
    {10, "RF", "Natural Royal Flush"},
    {11, "JB", "Jacks or Better"},
    {12, "JA", "Joker Alone"},
    {13, "WR", "Joker/Wild Royal"},
    {14, "5J", "Five Jokers"},
    {15, "4D", "Four 2s/7s (w/mid kicker)"},
    {16, "KB", "Kings or Better"},
    {17, "AB", "Aces or Better"},
    {18, "4A", "Four Aces"},
    {19, "NSF", "Natural Str. Flush"},
    {20, "WSF", "Wheel Str. Flush"},
    {21, "HP", "Xs or Better/High Pair"},
    {22, "5A4W", "5 Aces w/4W"},
    {23, "5F4W", "5 Js-Ks w/4W"},
    {24, "5M4W", "5 6s-10s w/4W"},
    {25, "5L4W", "5 3s-5s w/4W"},
    {26, "4L", "Four 2s-4s"},
    {27, "4M", "Four 5s-10s"},
    {28, "47", "Four 7s"},
    {29, "4H", "Four Js-Ks"},
    {30, "4H/H", "Four Js-Ks w/high kicker"},
    {31, "4A/H", "Four As w/high kicker"},
    {32, "4L/L", "Four 2s-4s w/low kicker"},
    {33, "4A/L", "Four As w/low kicker"},
    {35, "3JA", "Three Js-As"},
    {36, "4L/A", "Four 2s-4s w/Ace"},
    {37, "4M/A", "Four 5s-10s w/Ace"},
    {38, "4H/A", "Four Js-Ks w/Ace"},
    {39, "NQ", "Not Qualified"},
    {40, "WR4W", "WildRoyal w/4W"},
    {41, "4M/H", "Four 5s-10s w/high kicker"},
    {42, "4M/L", "Four 5s-10s w/low kicker"},
    {43, "3A", "Three Aces"},
    {44, "3L", "Three 2s-4s"},
    {45, "3M", "Three 5s-10s"},
    {46, "3H", "Three Js-Ks"},
    {47, "4L/H", "Four 2s-4s w/high kicker"},
    {48, "4H/L", "Four Js-Ks w/low kicker"},
    {49, "2P/J", "Two Pair w/JB"},
    {50, "5A", "Five Aces"},
    {51, "5F", "Five Js-Ks"},
    {52, "5M", "Five 5s/6s-Ts"},
    {53, "5L", "Five 2s-4s/3s-5s"},
    {54, "QXYk", "Four Xs w/Y, Ysw/X"},
    {55, "QXY", "Four Xs or Ys"},
    {56, "QFH", "XXXYY, YYYXX"},
    {57, "PXY", "Pair of Xs or Ys"},
    {58, "QZ", "Four Zs"},
    {59, "4W", "Four Wilds"},
    {60, "5W", "Five Wilds"},
    {61, "SF69", "56789s or 6789Ts"},
    {62, "3X", "Three X's"},
    {63, "3Y", "Three Y's"},
    {64, "3Z", "Three Z's"},
    {65, "2P69", "Two Pair w/69"},
    {66, "4Kw3D", "Four of a Kind w/3 Deuces"},
    {67, "4WA", "Four 2s/7s w/Ace"},
    {68, "4W/H", "Four 2s/7s w/J-K"},
    {69, "4W/L", "Four 2s/7s w/3-5/2-4"},
    {70, "4AB", "4 Aces w/Js,Jc"},
    {71, "4HB", "4 Js-Ks w/Js,Jc"},
    {72, "4MB", "4 5s-10s w/Js,Jc"},
    {73, "4LB", "4 2s-4s w/Js,Jc"},
    {74, "4XY", "4 Xs w/Y"},
    {75, "4YX", "4 Ys w/X"},
    {76, "4X", "4 Xs"},
    {77, "4Y", "4 Ys"},
    {78, "4J", "4 Jacks"},
    {79, "4K", "4 Kings"},
    {80, "SqRF", "Sequential Royal Flush"},
    {81, "4A+W", "4 Aces + Wild"},
    {82, "4H+W", "4 Js-Ks + Wild"},
    {83, "4M+W", "4 5s/6s-10s + Wild"},
    {84, "4L+W", "4 3s-5s/2s-4s + Wild"},
    {85, "4ZX", "4 Zs w/X"},
    {86, "4ZY", "4 Zs w/Y"},
    {87, "4KX", "4 of a Kind w/X"},
    {88, "4KY", "4 of a Kind w/Y"},
    {89, "QFL", "Bonus Flush"},
    {90, "SF3D", "Str.Flush w/3D/3W"},
    {91, "RD3D", "RoyalDeuces w/3D/3W"},
    {92, "5A3D", "5 Aces w/3D/3W"},
    {93, "5L3D", "5 3s-5s w/3D/3W"},
    {94, "5M3D", "5 6s-10s w/3D/3W"},
    {95, "5H3D", "5 Js-Ks w/3D/3W"},
    {96, "Q3K", "3 X's w/Y or 3 Y's w/X"},
    {97, "HST", "AKQJT"},
    {98, "AFL", "Bonus Flush w/As"},
    {99, "-", "-"},
    {112, "Q4AK", "QPos 4Aces w/high kicker"},
    {113, "Q4A", "QPos 4Aces w/mid kicker"},
    {114, "Q4AL", "QPos 4Aces w/low kicker"},
    {115, "Q4LA", "QPos 4 2s-4s w/Ace"},
    {116, "Q4LH", "QPos 4 2s-4s w/high kicker"},
    {117, "Q4L", "QPos 4 2s-4s w/mid kicker"},
    {118, "Q4LL", "QPos 4 2s-4s w/low kicker"},
    {119, "Q4MA", "QPos 4 5s-10s w/Ace"},
    {120, "Q4MH", "QPos 4 5s-10s w/high kicker"},
    {121, "Q4M", "QPos 4 5s-10s w/mid kicker"},
    {122, "Q4ML", "QPos 4 5s-10s w/low kicker"},
    {123, "Q4FA", "QPos 4 Js-Ks w/Ace"},
    {124, "Q4FH", "QPos 4 Js-Ks w/high kicker"},
    {125, "Q4F", "QPos 4 Js-Ks w/mid kicker"},
    {126, "Q4FL", "QPos 4 Js-Ks w/low kicker"},
    {127, "", "Sequential 4ACE$ w/high kicker"},
    {128, "", "Sequential 4ACE$ w/mid kicker"},
    {129, "", "Sequential 4ACE$ w/low kicker"},
};

// A lasting empty string, so the lookups can return a reference for out-of-range ids without
// pointing at a temporary.
const String kEmpty;

}  // namespace

// Calling it again rewrites the same values.
void Set_Hands() {
    for (const Entry& e : kCatalogue) {
        // Name and code are written at the same id, so both arrays cover the same listed ids.
        HS(e.id) = e.name;
        HSS(e.id) = e.code;
    }
}

// Example: HandName(-1) and any id above kMaxHandId return "", while an in-range id without an
// entry returns HS's own value at that id.
const String& HandName(long id) { return id >= 0 && id <= kMaxHandId ? HS(id) : kEmpty; }
// Uses the same check as HandName; HandCode(127) returns "" even though that id is listed.
const String& HandCode(long id) { return id >= 0 && id <= kMaxHandId ? HSS(id) : kEmpty; }

}  // namespace Module1
