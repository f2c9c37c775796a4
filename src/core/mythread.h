#pragma once

#include <QThread>

// A worker thread that runs one procedure given by its owner, with one pointer of user data, once
// per start. The owner keeps the user data alive while the procedure runs and asks a looping
// procedure to return (through a flag of its own) before it destroys the thread object.
class CKestoThread : public QThread
{
    Q_OBJECT
public:
    typedef unsigned long (*ThreadProcess)(void*);

    explicit CKestoThread(QObject* parent = nullptr);
    ~CKestoThread() override;

    // Sets the procedure and its user data; call it while the thread is not running.
    void SetThreadProcess(ThreadProcess pfnProcess, void* pUserData);

    // Pauses the calling thread for ms milliseconds (0 or less returns at once).
    static void mySleep(int ms);

protected:
    void run() override;

private:
    ThreadProcess m_pfnProcess = nullptr;
    void* m_pUserData = nullptr;
};
