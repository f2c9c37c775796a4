// Records every signal an object declares beyond a base class, as "name(arg,arg)" texts.
#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QSignalSpy>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class SignalLog
{
    // A spy that also notes, in one list shared by all spies of the log, which signal was emitted
    // each time, so that the emissions can be read back in the order they happened.
    class OrderedSpy : public QSignalSpy
    {
    public:
        OrderedSpy(QObject* object, const QMetaMethod& signal, int nIndex, std::mutex* pMutex,
                   std::vector<int>* pOrder)
            : QSignalSpy(object, signal), m_nIndex(nIndex), m_pMutex(pMutex), m_pOrder(pOrder)
        {
        }

        int qt_metacall(QMetaObject::Call call, int methodId, void** a) override
        {
            const int before = size();
            const int result = QSignalSpy::qt_metacall(call, methodId, a);
            if (size() > before) {
                std::lock_guard<std::mutex> lock(*m_pMutex);
                m_pOrder->push_back(m_nIndex);
            }
            return result;
        }

    private:
        int m_nIndex;
        std::mutex* m_pMutex;
        std::vector<int>* m_pOrder;
    };

public:
    using Format = std::function<QString(const QVariant&)>;

    // Texts are quoted, everything else as QVariant::toString gives it.
    static QString plain(const QVariant& v)
    {
        return v.userType() == QMetaType::QString ? "\"" + v.toString() + "\"" : v.toString();
    }

    explicit SignalLog(QObject* object, const QMetaObject& base = QObject::staticMetaObject, Format format = plain)
        : m_format(std::move(format))
    {
        const QMetaObject* meta = object->metaObject();
        for (int i = base.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            m_names << QString::fromLatin1(method.name());
            m_spies.emplace_back(new OrderedSpy(object, method, int(m_spies.size()), &m_orderMutex, &m_order));
        }
    }

    // What was emitted since the last call, signal by signal in declaration order.
    QStringList take()
    {
        QStringList out;
        for (size_t i = 0; i < m_spies.size(); ++i) {
            for (const QList<QVariant>& args : *m_spies[i])
                out << text(i, args);
            m_spies[i]->clear();
        }
        clearOrder();
        return out;
    }

    // The same, in the order of emission.
    QStringList takeInOrder()
    {
        std::vector<int> order;
        {
            std::lock_guard<std::mutex> lock(m_orderMutex);
            order.swap(m_order);
        }
        std::vector<int> next(m_spies.size(), 0);
        QStringList out;
        for (int i : order) {
            QSignalSpy& spy = *m_spies[size_t(i)];
            if (next[size_t(i)] < spy.size())
                out << text(size_t(i), spy.at(next[size_t(i)]++));
        }
        for (auto& spy : m_spies)
            spy->clear();
        return out;
    }

private:
    QString text(size_t nSignal, const QList<QVariant>& args) const
    {
        QStringList parts;
        for (const QVariant& v : args)
            parts << m_format(v);
        return QString("%1(%2)").arg(m_names[int(nSignal)], parts.join(','));
    }

    void clearOrder()
    {
        std::lock_guard<std::mutex> lock(m_orderMutex);
        m_order.clear();
    }

    Format m_format;
    QStringList m_names;
    std::mutex m_orderMutex;
    std::vector<int> m_order;
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};
