#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <functional>

// What every benchmark harness shares: medians, the printed figure lines and the results file.
namespace Bench {

double Median(QList<double> values);

// Milliseconds spent in `action`, once per run; the median of them.
double MedianMs(int runs, const std::function<void()>& action);

inline double ElapsedMs(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// VmRSS of this process from /proc/self/status, in MB (10^6 bytes).
double ResidentMemoryMB();

// Prints each figure as "name: value unit" as soon as it is known, and adds it to the JSON
// results file (an object of name -> {"value", "unit"}) that the whole run shares; figures
// of other harnesses already in the file stay.
class Results final
{
public:
    explicit Results(QString path);

    // unit is "ms", "MB" or "" (a ratio). Returns the value as printed and stored.
    double Add(const QString& name, double value, const QString& unit);

private:
    QString m_path;
};

// Stops the harness with a message on stderr: a figure that cannot be measured honestly
// is not printed at all.
[[noreturn]] void Fail(const QString& message);

} // namespace Bench
