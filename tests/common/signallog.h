// Records every signal an object declares beyond a base class, as "name(arg,arg)" texts.
#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QSignalSpy>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class SignalLog
{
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
            m_spies.emplace_back(new QSignalSpy(object, method));
        }
    }

    // What was emitted since the last call, signal by signal in declaration order.
    QStringList take()
    {
        QStringList out;
        for (size_t i = 0; i < m_spies.size(); ++i) {
            for (const QList<QVariant>& args : *m_spies[i]) {
                QStringList parts;
                for (const QVariant& v : args)
                    parts << m_format(v);
                out << QString("%1(%2)").arg(m_names[int(i)], parts.join(','));
            }
            m_spies[i]->clear();
        }
        return out;
    }

    // The same, sorted.
    QStringList takeSorted()
    {
        QStringList out = take();
        out.sort();
        return out;
    }

private:
    Format m_format;
    QStringList m_names;
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};
