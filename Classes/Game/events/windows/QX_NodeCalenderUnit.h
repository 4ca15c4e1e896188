// One day of the sign-in calendar (layout "res/Registration_unit_1.ccbi"): the
// day number in the bitmap digits of "fonts/num_01.png" (glyphs 16 x 20 from
// '0') centred in m_pNodeData; state 1 plain (both marks hidden), 2 signed
// (m_pNodeRegister), 3 missed (m_pNodeMiss), any other leaves the marks;
// m_pNodeToday shows exactly on today.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_NodeCalenderUnit : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeCalenderUnit> {
public:
    static constexpr const char* kLayout = "res/Registration_unit_1.ccbi";
    static constexpr const char* kDigits = "fonts/num_01.png";
    static constexpr int kGlyphWidth = 16;
    static constexpr int kGlyphHeight = 20;
    enum State { kPlain = 1, kSigned = 2, kMissed = 3 };

    KITE_CREATE(QX_NodeCalenderUnit)
    static QX_NodeCalenderUnit* create(unsigned short day, int state, bool today);
    bool init() override;
    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;

    // Stores the three and redraws.
    void setDataNumber(unsigned short day, int state, bool today);
    // Each stores one value and updates only the nodes it drives.
    void setState(int state);
    void setFlag(bool today);

    // The cell size, measured from a fresh cell's "size" while unknown.
    static kite::Size getWndSize();

    unsigned short getDay() const { return day_; }
    int getState() const { return state_; }
    bool getToday() const { return today_; }
    kite::Node* getDataNode() const { return m_pNodeData; }
    kite::Node* getRegisterMark() const { return m_pNodeRegister; }
    kite::Node* getMissMark() const { return m_pNodeMiss; }
    kite::Node* getTodayMark() const { return m_pNodeToday; }

private:
    void showState();
    void showDay();

    unsigned short day_ = 1;
    int state_ = kPlain;
    bool today_ = false;
    kite::Node* m_pSize = nullptr;
    kite::Node* m_pNodeData = nullptr;
    kite::Node* m_pNodeRegister = nullptr;
    kite::Node* m_pNodeMiss = nullptr;
    kite::Node* m_pNodeToday = nullptr;
};
