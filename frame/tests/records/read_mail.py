"""Reads the one message a test's SMTP server stored in a maildir and prints what a record mail
test checks, as JSON: decoded subject, From and To, the text part's lines and the attachments
(each saved beside the maildir so the test can decode the picture itself)."""
import email
import email.header
import email.policy
import json
import os
import sys

maildir, out_dir = sys.argv[1], sys.argv[2]
names = sorted(os.listdir(os.path.join(maildir, "new")))
with open(os.path.join(maildir, "new", names[0]), "rb") as f:
    msg = email.message_from_binary_file(f, policy=email.policy.default)

result = {
    "count": len(names),
    "subject": str(msg["Subject"]),
    "from": str(msg["From"]),
    "to": str(msg["To"]),
    "texts": [],
    "attachments": [],
}
for part in msg.walk():
    if part.is_multipart():
        continue
    if part.get_filename():
        data = part.get_payload(decode=True)
        path = os.path.join(out_dir, "received-" + part.get_filename())
        with open(path, "wb") as f:
            f.write(data)
        result["attachments"].append(
            {"filename": part.get_filename(), "type": part.get_content_type(), "path": path})
    else:
        raw = part.get_payload(decode=True)
        charset = part.get_content_charset() or "ascii"
        result["texts"].append({"type": part.get_content_type(), "charset": charset,
                                "lines": raw.decode(charset).splitlines()})
print(json.dumps(result))
