#include "cloud/CloudSnapshot.h"

#include <tinyxml2.h>

#include <cstring>

namespace zv {

std::string writeCloudSnapshot(const CloudTexts& texts) {
  tinyxml2::XMLDocument doc;
  tinyxml2::XMLElement* root = doc.NewElement("ROOT");
  doc.InsertEndChild(root);
  tinyxml2::XMLElement* save = doc.NewElement("Save");
  for (const CloudItem* it : snapshotOrder()) {
    if (const std::optional<std::string>& text = texts[*it]) save->SetAttribute(it->attribute.c_str(), text->c_str());
  }
  root->InsertEndChild(save);
  tinyxml2::XMLPrinter printer(nullptr, /*compact=*/true);
  doc.Print(&printer);
  return std::string(printer.CStr(), static_cast<size_t>(printer.CStrSize() - 1));
}

SnapshotRead readCloudSnapshot(const std::uint8_t* data, std::size_t size) {
  SnapshotRead out;
  if (size == 0) {
    out.error = "the snapshot is empty";
    return out;
  }
  // A whole copy takes some 8 KiB; far more is no copy of ours, and is not parsed.
  if (size > kSnapshotLimit) {
    out.error = "the snapshot is " + std::to_string(size) + " bytes, more than a copy ever takes";
    return out;
  }
  // XML text holds no NUL; the parser would stop at one and take a cut-off text for whole.
  if (std::memchr(data, 0, size)) {
    out.error = "the snapshot holds a NUL byte";
    return out;
  }
  tinyxml2::XMLDocument doc;
  if (doc.Parse(reinterpret_cast<const char*>(data), size) != tinyxml2::XML_SUCCESS) {
    out.error = std::string("the snapshot is no XML document (") + doc.ErrorName() + ")";
    return out;
  }
  const tinyxml2::XMLElement* root = doc.RootElement();
  if (!root || std::string_view(root->Name()) != "ROOT" || root->NextSiblingElement()) {
    out.error = "the snapshot's document is not one \"ROOT\" element";
    return out;
  }
  const tinyxml2::XMLElement* save = root->FirstChildElement("Save");
  if (!save) {
    out.error = "the snapshot holds no \"Save\" element";
    return out;
  }
  // An attribute named twice is no XML: the parser refuses it.
  for (const tinyxml2::XMLAttribute* a = save->FirstAttribute(); a; a = a->Next())
    if (const CloudItem* it = cloudItemByAttribute(a->Name())) out.texts[*it] = std::string(a->Value());
  out.ok = true;
  return out;
}

}  // namespace zv
