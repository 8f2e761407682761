// Runs in the page's own world before its scripts: window.open cannot be caught from
// EntryLinks.js's world, so entry links given to it are handed over there.
(function () {
    'use strict';
    var open = window.open;
    window.open = function (address) {
        if (address !== undefined && address !== null && /^docid:/i.test(String(address))) {
            window.postMessage({qivantoEntryLink: String(address)}, '*');
            return null;
        }
        return open.apply(window, arguments);
    };
})();
