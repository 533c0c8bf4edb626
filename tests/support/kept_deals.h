#pragma once
// A deal set cut down for tests: passes on only the deals `keep` keeps, with
// every phase start, pause, outer pass and phase end of the enumeration, so
// a run over it reports and pauses as over the whole set.
#include <functional>
#include <utility>

#include "analysis/suit_classes.h"

namespace TestSupport {

class KeptDeals final : public Module_Count::SuitClassVisitor {
public:
    KeptDeals(Module_Count::SuitClassVisitor& inner, std::function<bool(const Module_Count::Deal5&)> keep)
        : inner_(inner), keep_(std::move(keep)) {}
    void PhaseStart(Integer p, Integer w) override { inner_.PhaseStart(p, w); }
    void Deal(const Module_Count::Deal5& d) override {
        if (keep_(d)) inner_.Deal(d);
    }
    void BlockEnd(Integer p) override { inner_.BlockEnd(p); }
    void OuterPassEnd(Integer p) override { inner_.OuterPassEnd(p); }
    void PhaseEnd(Integer p, Integer w) override { inner_.PhaseEnd(p, w); }

private:
    Module_Count::SuitClassVisitor& inner_;
    std::function<bool(const Module_Count::Deal5&)> keep_;
};

}  // namespace TestSupport
