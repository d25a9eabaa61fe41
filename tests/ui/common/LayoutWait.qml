import QtQuick 2.12

// Waits until items stand where a user sees them. Rows, grids and layouts
// place their items in the window's next polish, and a frame that was already
// on its way when something changed says nothing about them: so the test waits
// for no polish to be pending on the items, their ancestors or, with
// deep, anything inside them.
QtObject {
    // The TestCase whose isPolishScheduled and tryVerify are used.
    property var testCase

    function _pendingWithin(item) {
        if (testCase.isPolishScheduled(item))
            return true
        var children = item.children || []
        for (var i = 0; i < children.length; ++i) {
            if (_pendingWithin(children[i]))
                return true
        }
        return false
    }

    function _pending(item, deep) {
        for (var p = item.parent; p; p = p.parent) {
            if (testCase.isPolishScheduled(p))
                return true
        }
        return deep ? _pendingWithin(item) : testCase.isPolishScheduled(item)
    }

    function placed(items, deep) {
        testCase.tryVerify(function () {
            return items.every(function (item) { return !_pending(item, deep) })
        }, 5000, "laid out")
    }
}
