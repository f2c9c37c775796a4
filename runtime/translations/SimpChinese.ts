<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CMainIni</name>
    <message>
        <source>CloudID</source>
        <translation>云ID</translation>
    </message>
</context>
<context>
    <name>CSystemState</name>
    <message>
        <source>CPU State: </source>
        <translation>CPU 状态: </translation>
    </message>
    <message>
        <source>ALL CPU State: </source>
        <translation>全部 CPU 状态: </translation>
    </message>
    <message>
        <source>Memory State: </source>
        <translation>内存状态: </translation>
    </message>
</context>
</TS>
