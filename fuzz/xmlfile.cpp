// Any bytes into the XML reader. Whatever it accepts must be written and read back with the same
// elements and attribute values (texts may gain the layout's line breaks and indentation).
#include "fuzzsupport.h"

#include "core/cxmlfile.h"

#include <cstdlib>
#include <cstring>

namespace {

bool sameElements(const tinyxml2::XMLNode* a, const tinyxml2::XMLNode* b)
{
    const tinyxml2::XMLElement* x = a->FirstChildElement();
    const tinyxml2::XMLElement* y = b->FirstChildElement();
    for (; x && y; x = x->NextSiblingElement(), y = y->NextSiblingElement()) {
        if (std::strcmp(x->Name(), y->Name()) != 0)
            return false;
        const tinyxml2::XMLAttribute* p = x->FirstAttribute();
        const tinyxml2::XMLAttribute* q = y->FirstAttribute();
        for (; p && q; p = p->Next(), q = q->Next()) {
            if (std::strcmp(p->Name(), q->Name()) != 0 || std::strcmp(p->Value(), q->Value()) != 0)
                return false;
        }
        if (p || q || !sameElements(x, y))
            return false;
    }
    return !x && !y;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    KestoFuzz::init(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CXmlFile xml(64 * 1024);
    if (!xml.parse(QByteArray(reinterpret_cast<const char*>(data), int(size))))
        return 0;
    const QByteArray printed = CXmlFile::toBytes(xml.document());
    CXmlFile again(printed.size() + 1);
    if (!again.parse(printed) || !sameElements(&xml.document(), &again.document()))
        std::abort(); // a document the client wrote that it cannot read back
    return 0;
}
