#include "EngineFlags.h"

#include <QDir>
#include <QList>

namespace EngineFlags {

bool HasRenderDevice()
{
    return !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
}

bool HasFlag(const QByteArray& flags, const QByteArray& flag)
{
    // A switch may carry a value (--disable-gpu=1 is not our concern); only the whole word counts.
    for (const QByteArray& word : flags.simplified().split(' ')) {
        if (word == flag)
            return true;
    }
    return false;
}

// Chromium reads only the last --disable-blink-features switch: a feature is added to the
// user's list (their last switch) rather than given in a switch of its own.
QByteArray WithoutBlinkFeature(const QByteArray& flags, const QByteArray& feature)
{
    static const QByteArray name = "--disable-blink-features=";
    QList<QByteArray> words = flags.simplified().split(' ');
    for (auto word = words.rbegin(); word != words.rend(); ++word) {
        if (!word->startsWith(name))
            continue;
        if (!word->mid(name.size()).split(',').contains(feature))
            *word += (word->size() > name.size() ? "," : "") + feature;
        return words.join(' ');
    }
    return QByteArray(flags + ' ' + name + feature).trimmed();
}

QByteArray ChromiumFlags(const QByteArray& userFlags, bool hasRenderDevice)
{
    QByteArray flags = userFlags.trimmed();
    if (!hasRenderDevice && !HasFlag(flags, "--disable-gpu"))
        flags = QByteArray(flags + " --disable-gpu").trimmed();
    flags = WithoutBlinkFeature(flags, "WebTransport");
    // Given last, these win over the same switches given earlier.
    if (!flags.endsWith(PeerConnectionSwitches))
        flags = QByteArray(flags + ' ' + PeerConnectionSwitches).trimmed();
    return flags;
}

} // namespace EngineFlags
