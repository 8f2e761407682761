#include "BenchSupport.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace Bench {

double Median(QList<double> values)
{
    if (values.isEmpty())
        Fail(QStringLiteral("median of no values"));
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double MedianMs(int runs, const std::function<void()>& action)
{
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        action();
        times.append(ElapsedMs(timer));
    }
    return Median(times);
}

double ResidentMemoryMB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        Fail(QStringLiteral("cannot read /proc/self/status"));
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            // "VmRSS:	  123456 kB"
            const QByteArray kilobytes = line.mid(6).trimmed().split(' ').value(0);
            bool ok = false;
            const double value = kilobytes.toDouble(&ok);
            if (ok)
                return value * 1024 / 1e6;
        }
    }
    Fail(QStringLiteral("no VmRSS in /proc/self/status"));
}

Results::Results(QString path) : m_path(std::move(path)) {}

double Results::Add(const QString& name, double value, const QString& unit)
{
    // Small values keep more digits, so that a 0.3 ms figure does not print as 0.
    const int decimals = value < 10 ? 2 : 1;
    const QString text = QString::number(value, 'f', decimals);
    const double shown = text.toDouble();
    std::printf("%s: %s%s%s\n", qPrintable(name), qPrintable(text), unit.isEmpty() ? "" : " ",
                qPrintable(unit));
    std::fflush(stdout);

    QJsonObject all;
    QFile existing(m_path);
    if (existing.open(QIODevice::ReadOnly))
        all = QJsonDocument::fromJson(existing.readAll()).object();
    existing.close();
    all.insert(name, QJsonObject{{QStringLiteral("value"), shown}, {QStringLiteral("unit"), unit}});
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(all).toJson()) < 0 || !file.commit())
        Fail(QStringLiteral("cannot write %1: %2").arg(m_path, file.errorString()));
    return shown;
}

void Fail(const QString& message)
{
    std::fflush(stdout);
    std::fprintf(stderr, "benchmark failed: %s\n", qPrintable(message));
    std::exit(1);
}

} // namespace Bench
