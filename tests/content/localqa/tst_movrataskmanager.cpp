/*
 * Drives the content task thread through its start, stop and shutdown calls and checks what the
 * jobs report back. The tests spy on YoxEmotion::onEmotionOperationStatus, whose arguments are a
 * job type, a result code and a list of messages. They share the two singletons and one database,
 * which initTestCase fills once, while cleanup drops the content a test has added. To catch a job
 * halfway, a test holds YoxEmotion::mutex, on which some jobs block, instead of guessing with
 * sleeps.
 */
#include "localqafixture.h"
#include "movrataskmanager.h"
#include "movratranslator.h"
#include "qaworkbook.h"
#include "yoxemotion.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

// The content task thread with the real jobs of YoxEmotion behind it.
class TestMovraTaskManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void test_jobsRunInOrderOnOneThread();
    void test_stopLetsTheJobInHandFinish();
    void test_startRightAfterStopRunsTheJob();
    void test_stopWhileIdleDoesNothing();
    void test_shutdownStopsTheJobInHandWithNothingStored_data();
    void test_shutdownStopsTheJobInHandWithNothingStored();

private:
    QTemporaryDir m_root;
    MovraTaskManager *m_tasks = nullptr;
    YoxEmotion *m_emotion = nullptr;
};

namespace {
using Status = QList<QVariant>;
// Has the shape in which QSignalSpy records one emission, so a single QCOMPARE covers all three
// arguments.
Status status(int type, int code, const QStringList &msg = {})
{
    return {type, code, msg};
}
}

void TestMovraTaskManager::initTestCase()
{
    QVERIFY(m_root.isValid());
    QVERIFY(LocalQaFixture::setUp(m_root.path()));
    MovraTranslator::getInstance()->installTranslator("en");
    m_emotion = YoxEmotion::getInstance();
    m_tasks = MovraTaskManager::getInstance();
    m_emotion->addSourceData("Alpha", LocalQaFixture::sourceRow(LocalQaFixture::row("Alpha", "", {}, {"Hi robot"}, {"Hello there"})));
    // The shutdown test later reads this row back as "Alpha||" to show that nothing was added or
    // lost.
    QVERIFY(LocalQaFixture::execute("INSERT INTO \"local_emotions_en\" (name) VALUES ('Alpha')"));
}

void TestMovraTaskManager::cleanup()
{
    // Commands left over from one test would reach the next content check, which
    // test_stopLetsTheJobInHandFinish expects to end in status(3, 0).
    m_emotion->clearEmotionContent();
}

void TestMovraTaskManager::test_jobsRunInOrderOnOneThread()
{
    QSignalSpy spy(m_emotion, &YoxEmotion::onEmotionOperationStatus);
    QList<QThread *> threads;
    // The direct connection runs the lambda in the thread that emits. With a queued one it would
    // run in the thread of this object, and the test would record its own thread.
    const QMetaObject::Connection seen = connect(m_emotion, &YoxEmotion::onEmotionOperationStatus, this,
                                                 [&threads] { threads << QThread::currentThread(); }, Qt::DirectConnection);
    // Two emotions sharing the command "Hi robot" make the content check report code 3.
    m_emotion->addEmotionContent({"Alpha", "Hi robot"});
    m_emotion->addEmotionContent({"Beta", "Hi robot"});

    m_tasks->startCheckNameProcess();
    m_tasks->startCheckContentProcess();

    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 10000);
    // The lambda writes to a local list, so the connection must not outlive this function.
    disconnect(seen);
    QCOMPARE(spy.at(0), status(2, 0, {"Alpha"}));
    QCOMPARE(spy.at(1), status(3, 3, {"Same command was found in different emotions."}));
    QCOMPARE(threads.size(), 2);
    QCOMPARE(threads.at(0), threads.at(1));
    QVERIFY(threads.at(0) != QThread::currentThread());
}

void TestMovraTaskManager::test_stopLetsTheJobInHandFinish()
{
    QSignalSpy spy(m_emotion, &YoxEmotion::onEmotionOperationStatus);
    {
        // The name check waits for the lock; the content check ahead of it does not.
        QMutexLocker hold(&YoxEmotion::mutex);
        m_tasks->startCheckContentProcess();
        m_tasks->startCheckNameProcess();
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
        // The lock is still held here, so the name check cannot have reported yet. Its status
        // arriving after the release shows that the stop did not discard it.
        m_tasks->stopTask();
    }
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 10000);
    QCOMPARE(spy.at(1), status(2, 0, {"Alpha"}));

    // The stop must not outlast the job it was meant for: a job started later still reports.
    m_tasks->startCheckContentProcess();
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 3, 10000);
    QCOMPARE(spy.at(2), status(3, 0));
}

void TestMovraTaskManager::test_startRightAfterStopRunsTheJob()
{
    QSignalSpy spy(m_emotion, &YoxEmotion::onEmotionOperationStatus);
    m_tasks->startCheckContentProcess();
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);

    // Nothing waits between the stop and the start, so a stop that took effect late would swallow
    // the name check and the second status would never come.
    m_tasks->stopTask();
    m_tasks->startCheckNameProcess();

    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 10000);
    QCOMPARE(spy.at(1), status(2, 0, {"Alpha"}));
}

void TestMovraTaskManager::test_stopWhileIdleDoesNothing()
{
    QSignalSpy spy(m_emotion, &YoxEmotion::onEmotionOperationStatus);
    m_tasks->stopTask();
    m_tasks->stopTask();
    // A stop remembered from the idle time would hit this job, so its status is the proof that
    // both calls left nothing behind.
    m_tasks->startCheckContentProcess();
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
}

void TestMovraTaskManager::test_shutdownStopsTheJobInHandWithNothingStored_data()
{
    // The number is the job type, which comes back as the first argument of the status signal and
    // also picks the job to start.
    QTest::addColumn<int>("type");

    QTest::newRow("reading the workbook") << 1;
    QTest::newRow("saving the rows") << 4;
}

void TestMovraTaskManager::test_shutdownStopsTheJobInHandWithNothingStored()
{
    QFETCH(int, type);

    const QString workbook = m_root.filePath(QStringLiteral("quit.xlsx"));
    // Gamma is not in the database, so a row stored by the interrupted job would show up beside
    // Alpha in the last check.
    QVERIFY(QaWorkbook::write(workbook, "en", {QaWorkbook::dataRow("Gamma", "", {}, {"Hi there"}, {"Hello"})}));
    m_emotion->setExcelFilePath(workbook);
    QSignalSpy spy(m_emotion, &YoxEmotion::onEmotionOperationStatus);
    // The thread that quits is waited for even when the test fails.
    const auto waitThenDelete = [](QThread *thread) {
        thread->wait();
        delete thread;
    };
    // Declared outside the locked block so that an early return releases the mutex first. Waiting
    // for the thread with the lock still held could leave shutdown() waiting for a job that waits
    // for this test.
    std::unique_ptr<QThread, decltype(waitThenDelete)> quitting(nullptr, waitThenDelete);
    {
        // The job in hand waits for the lock, where a long job would be busy.
        QMutexLocker hold(&YoxEmotion::mutex);
        // This job needs no lock, so its status shows the task thread is at work. In the second
        // row it also shows that jobs start again after the shutdown of the first row.
        m_tasks->startCheckContentProcess();
        if (type == 1)
            m_tasks->startParseExcelProcess();
        else
            m_tasks->startSaveDataProcess();
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);

        // shutdown() gets a thread of its own because this one must keep the lock and poll the
        // timeout meanwhile.
        quitting.reset(QThread::create([this] { m_tasks->shutdown(); }));
        quitting->start();
        // Quitting waits a few seconds at most, whatever the job does.
        QTRY_VERIFY_WITH_TIMEOUT(quitting->isFinished(), 30000);
    }

    // The job then finds the stop request and fails, with nothing stored.
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 10000);
    QCOMPARE(spy.at(1).at(0).toInt(), type);
    QVERIFY(spy.at(1).at(1).toInt() != 0);
    QCOMPARE(LocalQaFixture::stored("en"), QStringList{"Alpha||"});
}

QTEST_GUILESS_MAIN(TestMovraTaskManager)
#include "tst_movrataskmanager.moc"
