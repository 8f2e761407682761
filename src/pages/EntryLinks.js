// Runs in every page, in a world of its own, before the page's scripts. Entry links
// ("docid://1234") reach the view's navigation hook reparsed as host names
// (docid://0.0.4.210), so they are caught here instead and the address as the page wrote it
// goes to the view over the web channel. The page itself never navigates to one.
(function () {
    'use strict';

    var isEntryLink = function (address) {
        return typeof address === 'string' && /^docid:/i.test(address);
    };

    // The channel connects asynchronously; a link followed before that waits for it.
    var view = null;
    var waiting = [];
    var report = function (address) {
        if (view)
            view.follow(address);
        else
            waiting.push(address);
    };
    if (typeof qt !== 'undefined' && qt.webChannelTransport) {
        new QWebChannel(qt.webChannelTransport, function (channel) {
            view = channel.objects.entryLinks;
            waiting.splice(0).forEach(report);
        });
    }

    var linkOf = function (event) {
        var path = event.composedPath();
        for (var i = 0; i < path.length; ++i) {
            var node = path[i];
            if (node instanceof Element && (node.localName === 'a' || node.localName === 'area')
                && node.hasAttribute('href'))
                return node;
        }
        return null;
    };

    // Capture phase on the window, ahead of any listener of the page. Enter on a focused link
    // and a script's link.click() arrive here as clicks too.
    window.addEventListener('click', function (event) {
        var link = linkOf(event);
        if (!link)
            return;
        var address = link.getAttribute('href');
        if (!isEntryLink(address))
            return;
        event.preventDefault();
        report(address);
    }, true);

    // Script navigations (location.href = ..., location.assign, form targets) announce
    // themselves here before they leave the page.
    if (window.navigation) {
        window.navigation.addEventListener('navigate', function (event) {
            var address = event.destination.url;
            if (!isEntryLink(address) || !event.cancelable)
                return;
            event.preventDefault();
            report(address);
        });
    }

    // window.open with an entry link, passed on by OpenEntryLinks.js from the page's world.
    window.addEventListener('message', function (event) {
        var data = event.data;
        if (event.source === window && data && isEntryLink(data.qivantoEntryLink))
            report(data.qivantoEntryLink);
    });
})();
