import QtQuick 2.12
import QtQuick.Window 2.12

// Keys for an item of a test window. The QML tests run in parallel on one
// display, where another test's window may take the activation at any moment,
// and with it the active focus: a key then reaches no item. So the key is
// clicked again, with the focus given again, until its effect shows; a lost
// key costs a try and never gives a false result.
QtObject {
    // The TestCase whose keyClick and wait are used.
    property var testCase

    // Gives the item the active focus; false while its window is not the
    // active one (the activation is asked for then).
    function give(item) {
        var window = item.Window.window
        if (!window.active) {
            window.requestActivate()
            return false
        }
        item.forceActiveFocus()
        return item.activeFocus
    }

    // Clicks key on item until effect() holds, for at most timeout ms;
    // prepare(), when given, runs before every try. Tells whether it held.
    function clickUntil(item, key, effect, prepare, timeout) {
        for (var waited = 0; waited < (timeout || 5000); waited += 50) {
            if (prepare)
                prepare()
            if (give(item)) {
                testCase.keyClick(key)
                if (effect())
                    return true
            }
            testCase.wait(50)
        }
        return false
    }
}
