// What the result windows of the PvP fights share (the arena duel, the rule
// and melee fights): the fight's result record, retained, and refused when
// null; the layout of its outcome read over a touch blocker and filled by
// onResetWnd; three number labels, each window naming them as its layout does;
// and the five buttons: fight again ("onFightClicked") and the opponent's team
// ("onCompareClicked") are each window's own, back leaves, toy shop (home page
// 8) and power-up (home page 4) leave too, every way out once.
#pragma once

#include "QX_LayerResultBase.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/render/TtfLabel.h"

template <class Self, class Record>
class QX_LayerResultPvpBase : public QX_LayerResultBase {
public:
    using QX_ResWindow::init;
    static constexpr int kToyShopLayer = 8, kFormationLayer = 4;

    // Null for a null record; the record is retained.
    static Self* create(Record* result) { return kite::createAutoreleased<Self>(result); }
    virtual bool init(Record* result) {
        if (result == nullptr) return false;
        result_ = result;
        if (!initLayout(layoutFor(*result), true)) return false;
        onResetWnd();
        return true;
    }

    virtual void onFightClicked(kite::Object* sender, unsigned int events) = 0;
    virtual void onCompareClicked(kite::Object* sender, unsigned int events) = 0;
    void onBackClicked(kite::Object*, unsigned int) { leave(0); }
    void onToyShopClicked(kite::Object*, unsigned int) { leave(kToyShopLayer); }
    void onPowerUpClicked(kite::Object*, unsigned int) { leave(kFormationLayer); }

protected:
    // The layout of the record's outcome.
    virtual const char* layoutFor(const Record& result) const = 0;
    // The three labels under their layout names, then the five buttons.
    static kite::LayoutDeclaration declarationOf(const char* first, const char* second, const char* third) {
        typedef QX_LayerResultPvpBase L;
        return kite::LayoutDeclaration::Builder<L>()
            .member(first, &L::first_)
            .member(second, &L::second_)
            .member(third, &L::third_)
            .controlHandler("onFightClicked", &L::onFightClicked)
            .controlHandler("onCompareClicked", &L::onCompareClicked)
            .controlHandler("onBackClicked", &L::onBackClicked)
            .controlHandler("onToyShopClicked", &L::onToyShopClicked)
            .controlHandler("onPowerUpClicked", &L::onPowerUpClicked)
            .build();
    }

    kite::RefPtr<Record> result_;
    kite::TtfLabel* first_ = nullptr;
    kite::TtfLabel* second_ = nullptr;
    kite::TtfLabel* third_ = nullptr;
};
