<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>kestrune::WelcomePage</name>
    <message>
        <source>Click Next to continue.</source>
        <translation>انقر فوق التالي للمتابعة.</translation>
    </message>
</context>
</TS>
