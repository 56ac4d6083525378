#pragma once

class QWidget;
class ReportListView;
class ReportRowText;

// What the list benchmarks share: the CPU time of the calling thread, a shown six-column report list
// of 900x600 in `window`, and row r of the rows they fill it with (a walk's mix of numbers, names,
// addresses and ticks).
double ThreadCpuSeconds();
ReportListView* ShowBenchList(QWidget& window);
void AddBenchRow(ReportListView& list, ReportRowText& row, int r);
