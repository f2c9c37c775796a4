<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CMainIni</name>
    <message>
        <source>CloudID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSystemState</name>
    <message>
        <source>CPU State: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALL CPU State: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory State: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
