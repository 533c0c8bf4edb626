#pragma once
// A queued whole-game analysis: a snapshot of the game, its paytable and its
// option values. A plain record; element 0 of every array is unused.
#include "platform/arrays.h"
#include "platform/types.h"

struct C_GameAnalysis {
    Integer gamekind = 0;
    Integer highpairrank = 0;
    Arr<Integer, 3> qualifiedrank;
    Arr<Double, 3> joker_multiplier;
    Double row_multiplier = 1.0;      // Module1::RHOM(1..N), the multiplier the charts carry
    Integer pa_4A = 0;
    Integer pa_3A = 0;
    Integer pa_2bA = 0;
    Arr<Double, 2> pa_multiplier;
    Arr<Integer, 2> qualifiedcard;
    Boolean f_setfullpaytable = false;
    Boolean f_poweraces = false;      // "Power Aces..." switched on (games 12, 13)
    DynArr<Double> rho;               // pays, laid out as Module1::RHO
    Double gamepayout = 0.0;
    Integer status = 0;               // 0 queued, 1 running, 2 done
    Arr<String, 2> outfilename;       // 1: strategy chart, 2: array-method full chart
    String gamerulename;
    Integer n_hand = 0;
    Double duration = 0.0;            // ticks of the run
    Boolean submit = true;
};
