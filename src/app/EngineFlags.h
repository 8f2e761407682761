#pragma once

#include <QByteArray>

namespace EngineFlags {

// Pages open no peer connection of their own: WebRTC sends UDP only through a proxy (there is
// none), so it neither gathers addresses nor sends a packet, and a page cannot change that.
inline constexpr char PeerConnectionSwitches[] =
    "--webrtc-ip-handling-policy=disable_non_proxied_udp --force-webrtc-ip-handling-policy";

// Nor do they open WebTransport sessions (QUIC over UDP, which passes by the page view's request
// filter): the feature is switched off in Blink (--disable-blink-features=WebTransport, merged
// into the user's own list of such features).
QByteArray WithoutBlinkFeature(const QByteArray& flags, const QByteArray& feature);

// The Chromium switches the web engine starts with: those the user gave in
// QTWEBENGINE_CHROMIUM_FLAGS, plus what this machine needs. Without a render device the engine
// renders in software from the start (--disable-gpu), unless the user already asked for that
// very switch; a switch that merely begins the same way (--disable-gpu-compositing) is another
// switch and does not count. The peer connection switches always come last, once.
QByteArray ChromiumFlags(const QByteArray& userFlags, bool hasRenderDevice);

// True when the machine has a GPU render device (/dev/dri/renderD*) the engine can draw with.
bool HasRenderDevice();

// True when `flags`, split at white space, holds `flag` as one whole word.
bool HasFlag(const QByteArray& flags, const QByteArray& flag);

} // namespace EngineFlags
