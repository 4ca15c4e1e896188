// What a top-eight report row asks of the window that lists it: the row's
// beat-back and replay buttons pass the row to the nearest ancestor that
// implements this.
#pragma once

class QX_NodeReportBox;

class QX_ReportBoxDelegate {
public:
    virtual ~QX_ReportBoxDelegate() = default;
    virtual void onBeatBackClicked(QX_NodeReportBox* box) = 0;
    virtual void onReplayClicked(QX_NodeReportBox* box) = 0;
};
