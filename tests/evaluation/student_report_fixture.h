#pragma once
// What the tests of the printed student report blocks share: the report choices ticked on the
// window, the shown student, one page of blocks drawn on the recording printer after the page
// set-up and the column layout, and measures of texts and drawings on that page.
#include "evi_fixture.h"
#include "printed_page.h"

#include "evaluation/student/frmEVI.h"
#include "platform/printer.h"

#include <functional>

class StudentReportFixture : public EviWindowFixture {
protected:
    // Ticks exactly these report boxes (c3dEVIHC slots) and heading boxes, all entries, and
    // reads them.
    static void choose(QZ07_98::frmEVI &w, const QList<int> &boxes, const QList<int> &heads, bool mini = false)
    {
        w.optLastX(0)->SetValue(true);
        for (int slot = 1; slot <= 31; ++slot)
            if (slot != 29)
                w.c3dEVIHC(slot)->SetValue(boxes.contains(slot) ? 1 : 0);
        w.chkMiniReport->SetValue(mini ? 1 : 0);
        for (int i = 1; i <= 8; ++i)
            w.c3dHCHead(i)->SetValue(heads.contains(i) ? 1 : 0);
        w.EVI_ReadReportOptions();
    }
    static void show(QZ07_98::frmEVI &w, int position) { w.cboEVIClass->SetListIndex(position - 1); }
    // The page a block printer draws after the page set-up, the box's top at 360.
    static vb::PrintPage printed(QZ07_98::frmEVI &w, const std::function<void()> &draw)
    {
        vb::PrinterRecorder::Clear();
        w.LayOutReportColumns();
        w.ReportLayout.PrintY = w.ReportLayout.TopMargin;
        draw();
        vb::Printer().EndDoc();
        return vb::PrinterRecorder::Docs().isEmpty() ? vb::PrintPage() : vb::PrinterRecorder::Docs().last().pages.value(0);
    }
    static double width(const QString &text, double size, bool bold)
    {
        vb::Printer().FontSize = size;
        vb::Printer().FontBold = bold;
        return vb::Printer().TextWidth(text);
    }
    static double centre(const vb::PrintOp *op) { return (op->x1 + op->x2) / 2; }
    static int count(const vb::PrintPage &page, vb::PrintOp::Kind kind, int drawWidth)
    {
        int n = 0;
        for (const vb::PrintOp &op : page)
            n += op.kind == kind && op.drawWidth == drawWidth ? 1 : 0;
        return n;
    }
};
