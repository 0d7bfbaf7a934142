// The built program itself: a termination signal (a logout, a shutdown, `kill`) ends it at
// once, as "End" does, also once the sound device is open.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <iostream>

namespace {

// Whether the program has opened the sound device: SDL plays from a thread of its own.
bool SoundDeviceOpen(qint64 pid) {
  const QDir tasks(QString("/proc/%1/task").arg(pid));
  for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile comm(tasks.filePath(task + "/comm"));
    if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("SDLAudio")) return true;
  }
  return false;
}

bool WaitForSound(QProcess& program, int timeoutMs) {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < timeoutMs) {
    if (program.state() != QProcess::Running) return false;
    if (SoundDeviceOpen(program.processId())) return true;
    QThread::msleep(50);
  }
  return false;
}

}  // namespace

TEST(ProgramEnd, ATerminationSignalEndsTheProgramAsEndDoes) {
  struct Case {
    int signal;
    const char* name;
    bool afterSound;  // sent once the menu's tune plays, or during the start-up panel
  };
  const Case cases[] = {{SIGTERM, "SIGTERM", true},
                        {SIGINT, "SIGINT", true},
                        {SIGTERM, "SIGTERM", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.afterSound ? " after the first sound" : " at start"));
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SDL_AUDIODRIVER", "dummy");  // plays, in silence, without a sound card
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(BW_PROGRAM, {});
    ASSERT_TRUE(program.waitForStarted(5000)) << program.errorString().toStdString();
    if (c.afterSound) {
      // The start-up panel lasts 2 s; the menu's tune opens the device just after.
      ASSERT_TRUE(WaitForSound(program, 15000)) << "the program never opened the sound device";
      QThread::msleep(300);
    } else {
      QThread::msleep(500);
    }
    ASSERT_EQ(program.state(), QProcess::Running);

    QElapsedTimer ending;
    ending.start();
    ::kill(static_cast<pid_t>(program.processId()), c.signal);
    const bool ended = program.waitForFinished(3000);
    const qint64 took = ending.elapsed();
    if (!ended) {
      program.kill();
      program.waitForFinished(3000);
    }
    EXPECT_TRUE(ended) << c.name << " left the program running for 3 s";
    if (ended) {
      EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "killed by the signal, not ended";
      EXPECT_EQ(program.exitCode(), 0);
      std::cout << c.name << (c.afterSound ? " after the first sound" : " at start")
                << ": the program ended in " << took << " ms\n";
    }
  }
}

TEST(ProgramScale, AScaleThatIsNotANumberFromOneToFourIsToldAndTheProgramStartsAnyway) {
  struct Case {
    QStringList arguments;
    const char* environment;  // BRIGHTWICK_SCALE, or null
    bool told;
  };
  const Case cases[] = {{{"--scale", "big"}, nullptr, true},
                        {{"--scale=0"}, nullptr, true},
                        {{}, "9", true},
                        {{"--scale", "2"}, "9", false},  // the command line wins
                        {{"--scale", "1.5"}, nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.remove("BRIGHTWICK_SCALE");
    if (c.environment) env.insert("BRIGHTWICK_SCALE", c.environment);
    program.setProcessEnvironment(env);
    program.start(BW_PROGRAM, c.arguments);
    ASSERT_TRUE(program.waitForStarted(5000));
    // Once the menu's tune plays, the command line has long been read.
    EXPECT_TRUE(WaitForSound(program, 15000)) << "the program did not start";
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    if (!program.waitForFinished(5000)) program.kill();
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(said.contains("is not a scale from 1 to 4"), c.told) << said.toStdString();
  }
}
