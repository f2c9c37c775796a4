<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CAIBox</name>
    <message>
        <source>DeviceName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceInfomation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChannelName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConnectState</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EditDevice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Networks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save AIBox DeviceConnInfo Failed,Fail number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get AIBox Enable Failed,Fail number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ununited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect user name or password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Device Failed,Fail number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get DigChannel Number Failed,Fail number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get AIBox DeviceConnInfo,Fail number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Choose data First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Choose the Place of adding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Choose Empty Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device had been existed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Choose Edit Item First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Choose Not Empty Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Choose Delete Item First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Item Is Empty,don&apos;t need to delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAIBoxConfigDlg</name>
    <message>
        <source>Remote Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceIP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PassWord:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intelligent Analysis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Algorithm rule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input a valid IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port must be between 1 and 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote channel must be 1 or more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CALarmSetWidget</name>
    <message>
        <source>Video Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exteranl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Analyse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Blind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an available channel!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device does not support!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get channel alarm configuration failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAboutDialog</name>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HomePage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrom Helpline:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAccountDialog</name>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The User is Existing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Group is Existing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The User is not Existing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Password is Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The User is Reserved!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAddDeviceDialog</name>
    <message>
        <source>Modify Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAddViewProjectDlg</name>
    <message>
        <source>Add View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input view name please</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input view name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum character limit is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View name can&apos;t contains American single quotes!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAlarmChnlDefinedUint</name>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IO Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAlarmConfigNewPlanWidget</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Describe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAlarmConfigPanel</name>
    <message>
        <source>cAlarmConfigPanel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm or Disarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a device first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAlarmConfigWidget</name>
    <message>
        <source>Global Config</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAlarmDefinedChannelUnit</name>
    <message>
        <source>CAlarmDefinedChannelUnit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RadioButton</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAlarmDefinedPanel</name>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAlarmDefinedUnit</name>
    <message>
        <source>Disarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IO Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAlarmGlobalConfigWidget</name>
    <message>
        <source>Motion Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IO Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Analyse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm occurs, start the video record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PreRecord:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmAddress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAlarmIOConfig</name>
    <message>
        <source>Alarm Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAlarmInfoWidget</name>
    <message>
        <source>Untreated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAlarmInputConfig</name>
    <message>
        <source>CAlarmInputConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This channel has no alarm input</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAlarmLinkDelegate</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAlarmLinkPanel</name>
    <message>
        <source>CAlarmLinkPanel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IO Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAlarmLinkWidget</name>
    <message>
        <source>CAlarmLinkWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alam Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Alarm Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catch Pic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignored Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cruise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound file path is too long!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAlarmLinkagePanel</name>
    <message>
        <source>CAlarmLinkagePanel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cruise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time of alarmout delay must be more than the 10!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time of alarmout delay must be less than the 3000!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time of record delay must be more than the 10!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time of record delay must be less than the 300!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAlarmOutputConfig</name>
    <message>
        <source>CAlarmOutputConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAlarmPageBase</name>
    <message>
        <source>Lowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAlarmPeriod</name>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAlarmPeriod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: at most four periods a day</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAlarmPeriodWeekDayWidget</name>
    <message>
        <source>Section Limit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAlarmPromptConfig</name>
    <message>
        <source>Camera Masking:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Masking File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detect:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detect File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Loss:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Loss File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Full:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Full File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Error:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Error File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link video type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAppStartup</name>
    <message>
        <source>The client log could not be read and was kept as %1. A new log was started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The client log cannot be written at present and is full: new entries are lost until it can be written again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAreaSelect</name>
    <message>
        <source>Area Selection Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnSelect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBackupWidget</name>
    <message>
        <source>Database Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup data path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovery data path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save avi File path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H26x to avi Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>path name can&apos;t contains American single quotes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>browse folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look up File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please select file path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user&apos;s data folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup data failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup data succeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup data cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovery data need reboot the application, do you reboot application now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data restorer could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select record file format in h264 or h265</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBatchUpgradeWidget</name>
    <message>
        <source>Upgrade File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Upgrade File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade files (*.bin);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrading, please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select upgrade file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SendData</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBlurCheckAlarmConfig</name>
    <message>
        <source>CBlurCheckAlarmConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level must be from 1 to 6!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBottomWidget</name>
    <message>
        <source>CBottomWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2014/12/20  12:00:00</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCameraParamConfig</name>
    <message>
        <source>CCameraParamConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day/Night Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dayandnightadjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNC Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow shutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day NT Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night NT Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AGC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide Dynamic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AE Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Default 50)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AE Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR_CUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LDC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Fog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fisheye Secene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fisheye App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anti flashing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoRedFaceExposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BugInformation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star IR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BlackAndWhiteMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IntellMotionDetect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WarmLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IntelligentInfrared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LicensePlateMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NormalMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CorridorMode1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CorridorMode2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SyncSwitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoSwitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ceil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HandOper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exposure time must be more than 0.1 ms and less than 80 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the debug command &quot;%1&quot; to the device?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCapsLockTipsLineEdit</name>
    <message>
        <source>Caps Lock On</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCaptureDialog</name>
    <message>
        <source>Capture Infomation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCarParkingConfig</name>
    <message>
        <source>CCarParkingConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing  parking  recognition area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Province</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max license plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min license plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChannelModeConfig</name>
    <message>
        <source>VirtualChannel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetChannel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PlayBackMaxSupport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PlaybackDefault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModuleCustom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AHDH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1080N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AHDM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AHDL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HD1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>720N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3M_N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4M_N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5M_N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4K_N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XPOE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChannelNameSet</name>
    <message>
        <source>ChannelName Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChannelName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel name is too long!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChannelSelector</name>
    <message>
        <source>ALL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCheckGroupWidget</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChnDAModeWnd</name>
    <message>
        <source>CChnDAModeWnd</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CColorControl</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetDefault</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CColorControlWidget</name>
    <message>
        <source>VideoColor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CConfigPageBase</name>
    <message>
        <source>TCP/IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPPoE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPVMN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Loss Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UART</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Maintain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Intelligent Analyse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human Motion Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The config has not been read from the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this time  must be greater than 0 seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CConfigTabContainer</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDSTSettingDlg</name>
    <message>
        <source>DST Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDVRHumanDetect</name>
    <message>
        <source>CDVRHumanDetect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wanderingtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmLights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Lights</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDecCofingPanel</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Scheme has not been saved, do you want to save it or not?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scheme file could not be read completely. Saving replaces it with the schemes shown here. Save anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The schemes could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheme Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDecoderDisplayBox</name>
    <message>
        <source>SyncWndMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnEnable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device&apos;s id is not existing!Please delete this PreProgram and add the device again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get digital channel config failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration failed! May the device not support this split.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set channel failed, check channel is exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This channel is an analog channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set channel failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not Online.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital channel can not set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDesktopInfoTipWidget</name>
    <message>
        <source>Movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click to see the messages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDeviceBackupFile</name>
    <message>
        <source>The file is not a device backup file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in the device backup file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device %1 of the backup file lacks a value or holds an invalid one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password of device %1 in the backup file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDeviceConfigPanel</name>
    <message>
        <source>General Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Tool</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDeviceConfigWidget</name>
    <message>
        <source>Encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel name is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether to restart immediately?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Param</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UART Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnormality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception Handling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License Plate Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AIBOX</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDeviceManagerWidget</name>
    <message>
        <source>Added Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searched Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv6 Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All: %1  Online: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching, please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete the selected devices?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully exported device congfig file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure exported device congfig file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure imported device config file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 of %2 devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1 more refused)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDeviceTree</name>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Group Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AscendingOrder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DescendingOrder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync all device System Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Realplay Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Realplay Sub Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync The System Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenAll By Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenAll By Sub Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CloseAll Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Not Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to remove device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Name length mast less than 64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Name length can not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group name can&apos;t contains American single quotes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group name is already exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group name edit success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group name edit failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device name is Empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum character limit is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device name can&apos;t contains ?\/*&quot;&lt;&gt;|&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name Eidt Success !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name Is Exist !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDeviceTreeWidget</name>
    <message>
        <source>Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Some Channels Please!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogTitle</name>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogWidget</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDigiChannelCfgPanel</name>
    <message>
        <source>CDigiChannelCfgPanel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeSyn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LinkMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StayTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigureList</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigureName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RemoteChannel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDigitalChannelConfig</name>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SyncResolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TourTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetConfigList</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AuxOff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SingleLink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MulLink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RealPriority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FlowPriority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A channel holds at most %1 configurations</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDigitalChannelStatusConfig</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExceedMaxLink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoLogin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoConnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnKnown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ForbitLocalIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LoginFailed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDiskConfig</name>
    <message>
        <source>CDiskConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R/W Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Only Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read/Wirte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record StartTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record EndTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a storage!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>During formatting, please be patient and do not perform other operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment As Work Disk ,can be read or written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment As Snapshot Disk, and Store Snapshot Only, Are You Sure to Execute?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment Read Only, All the Video Record will not be Covered, Are You Sure to Execute?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment As Redundant Disk, and Store Redundancy Only, Are You Sure to Execute?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Operation Will Clear All Video Record In the Storage Equipment, Click OK to Continue, Click Cancel to Suspend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are You Sure to Execute?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just read the disk can not be partitioned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partition success,Need to reboot!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format has finished!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save config failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDiskPartitionWidget</name>
    <message>
        <source>Partiton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Partition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Partition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record partition size can not be less than 1G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap partition size can not be less than 1G</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDisplayCoverSetTool</name>
    <message>
        <source>CDisplayCoverSetTool</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDisplayWidget</name>
    <message>
        <source>Press the key &apos;ESC&apos; to exit the full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Power!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No disk has been set yet, go to set?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Recrod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDistrictSetDisplay</name>
    <message>
        <source>CDistrictSetDisplay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of CarParking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regional Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDomeCameraPresetPoint</name>
    <message>
        <source>CDomeCameraPresetPoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AddShelterArea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDownloadByTimeDialog</name>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>begin time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin time must be earlier end time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDownloadByTimeFinishedDialog</name>
    <message>
        <source>Open file path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEMapView</name>
    <message>
        <source>Enter the edit mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Power!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel the editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not edit mode are not allowed to drag and drop the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel has been placed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CloseVideo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CloseALLPreview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEMapWidget</name>
    <message>
        <source>CEMapWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Priview When Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map file cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map file cannot be read; it was kept as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maps cannot be stored for this user!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map name is exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture must be a PNG, XPM, JPG or BMP file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileName error, can not contain .[ ]%/\*?&lt;&gt;|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is Exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map to add to no longer exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map file cannot be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditMapSources</name>
    <message>
        <source>Add Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path of picture is empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of picture is empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name can not contain &lt;&gt;.[]%&quot;\/|:*&apos;?!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEncodeConfig</name>
    <message>
        <source>Media</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEncodeMediaConfig</name>
    <message>
        <source>CEncodeMediaConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BitRate(Kb/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I Frame Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video/Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static Encode Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AudioEncodeMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remark: For Best Performance, Image Clarity &amp; Face Detection feature use H265AI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Better</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CBR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VBR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>baseline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>main profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>high profile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEncodeOverlayConfig</name>
    <message>
        <source>CEncodeOverlayConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>175</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anti Shake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region Mask Overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSD Enable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEncodeSnapShotConfig</name>
    <message>
        <source>CEncodeSnapShotConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Better</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CExceptionHandling</name>
    <message>
        <source>CExceptionHandling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WriteLog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage Device Not Exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage Space Lack Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Abort</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFaceDetectConfig</name>
    <message>
        <source>CFaceDetectConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFaceDetectSelectAreaConfig</name>
    <message>
        <source>CFaceDetectSelectAreaConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFaceMotionDetectConfig</name>
    <message>
        <source>CFaceMotionDetectConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFieldWriter</name>
    <message>
        <source>%1: enter a whole number from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: enter an IPv4 address such as 192.168.1.10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the text is too long (at most %2 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFuncWidgetManager</name>
    <message>
        <source>Hide alarm tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load picture failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGlobalLogic</name>
    <message>
        <source>View Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknow Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Param</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Not Exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Server Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Not Exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Not Exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name Is Exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device IP Is Exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Is Exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function is not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User is Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In BlackList</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take effect affter reboot device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The config has been changed on the device since it was read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is not existing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No enough Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update part fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid vendor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid compalible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid wifi drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unkown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Support Talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Talk Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual alarm success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual alarm failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot device success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Point Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Point Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Tour Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear device log success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear device log error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of serial number previews reaches the maximum limit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CHomeWidget</name>
    <message>
        <source>General Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CInputDialog</name>
    <message>
        <source>New Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheme name can&apos;t be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheme name has existing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CIntelligentAlarmConfig</name>
    <message>
        <source>Blur Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Detect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CKestoMainWidget</name>
    <message>
        <source>Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tour Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Power!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLPRAutoConrolGateWidget</name>
    <message>
        <source>Entry Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Auto Control Gate Config Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Auto Control Gate Config Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Auto Control Gate Config Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Auto Control Gate Config Success</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLPRBlackListOpertionWidget</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black Or White List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seek Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Plate Code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLPRBlackWhiteListImportOrExportWidget</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Black Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export White Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export model success.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export model failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLPRConfig</name>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Province Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License plate prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License plate Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Area and Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaxWidth or MinWidth error.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLPRDetectConfig</name>
    <message>
        <source>CLPRDetectConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lpr Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLPREntryExitSetWidget</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Entry Exit Set Config Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Entry Exit Set Config Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Entry Exit Set Config Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Entry Exit Set Config Success</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLPRLedShowConfigWidget</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veh Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veh Pay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veh Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veh Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Led Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Led Set Config Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free parking </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Plate Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Pellam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Pay </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> yuan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Car for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Led Set Config Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Led Set Config Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Led Set Config Success</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLPRLedShowWidget</name>
    <message>
        <source>Show Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free parking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Led Show Config Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the show type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The interval must be 1 to 127 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data must be a whole number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Led Show Config Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yuan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Led Show Config Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Led Show Config Success</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLPRPlateAreaSetDialog</name>
    <message>
        <source>Plate Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Yellow2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Police</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Army Police</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Individuality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Army</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Army2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toyota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volkswagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peugeot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyundai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jeep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mazda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suzuki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Citroen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nissan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitsubishi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lexus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chevrolet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BYD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minibus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Province Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License plate prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Brond Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Size Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Color Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Area and Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaxWidth or MinWidth error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Area Set Config Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Area Set Config Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Area Set Config Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Area Set Config Success</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLPRRealPlayConfigWidget</name>
    <message>
        <source>Unkown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RC Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Gate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LPR Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Led Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Coil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free parking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Led Show Config Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yuan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Led Show Config Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Gate Config Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Gate Config Success</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLoadingWidget</name>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SendData</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLocalVolumes</name>
    <message>
        <source>Local Disk (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLogCsvFile</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLogInfoClient</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Video Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Tour Node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Tour Node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BeginTime:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EndTime:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Power!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin time more than end time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client log info export failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client log info export success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not creat DeviceLog.txt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Gate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting: %1 entries</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLogInfoDevice</name>
    <message>
        <source>SystemManager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigOperation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StorageManager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmEvent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RecordOperation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserManager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileAccess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nat Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save System State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ClearDriver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timing Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Access Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Net</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loss Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage Low Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage Not Exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Analyze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Latch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GUI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSD Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetIP Conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetCommon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetDNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MotionDetect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetDHCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EncodeStaticParam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EncodeStaticParamV2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetDDNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetEmail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetNTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetPPPoE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Param</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StorageNotExist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RemoteDeviceV3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net3G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmServer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DecodeParam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correspondent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetAlarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZAlarmProtocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountManual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExUserMap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeZone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VideoOut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CarPlate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ParameterEx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetAbort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ParamEx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FtpAutoUpload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TranCommData</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Power!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query device log failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin time more than end time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to clear the device log?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several devices have this name: rename them before clearing the log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device log info export failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device log info export success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Success !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting: %1 entries</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLogInfoWidget</name>
    <message>
        <source>Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLogStorage</name>
    <message>
        <source>Log Storage Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLoginDlg</name>
    <message>
        <source>Account Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LICENSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARSP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identification failed: user is empty!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLprBlackWhiteListConfigWidget</name>
    <message>
        <source>White List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OffLine Work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always Work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iganre Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Similar Char</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain Char</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misunderstanding length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Black White List Mode Config Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Black White List Mode Config Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Black White List Mode Config Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Black White List Mode Config Success</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLprConfigDialog</name>
    <message>
        <source>Plate Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry Exit Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Control Gate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Led Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black and White List Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import and Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainIni</name>
    <message>
        <source>CloudID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainTabBar</name>
    <message>
        <source>default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application of a new version is released, click to download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to restart this application immediately?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMapFile</name>
    <message>
        <source>The file holds no element.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMapLabelItem</name>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMapPreviewFrame</name>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMapScene</name>
    <message>
        <source>Load picture from %1 false!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMediaTables</name>
    <message>
        <source>D1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HD1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BCIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QCIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VGA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QVGA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVCD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QQVGA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ND1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>960H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>720P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>960P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UXGA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1080P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WUXGA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.5M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1080N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>720N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WSVGA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NHD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3M_N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4M_N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5M_N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4K_N</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CModelManager</name>
    <message>
        <source>Video Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exteranl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VideoAnalyse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Blind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk  Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blur Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Happen </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Happen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP/Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pswd Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norvik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altessa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellam Pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellam Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellam Lite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unprocess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMonitorWidget</name>
    <message>
        <source>Fish Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Proportion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4:3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16:9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ceil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMultiChannelConfig</name>
    <message>
        <source>Remote Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate(FPS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit Rate(Kb/S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Better</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMyCloudWidget</name>
    <message>
        <source>Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud ID Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register Address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNETDDNSConfig</name>
    <message>
        <source>CNetDDNSConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDNS Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APPly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDNS Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes:
1. To add the domain name
   - Check Enable
   - Input the domain name and press Apply button at first,then 
     press OK button
2. To remove the domain name 
   - Uncheck the Enable and press Apply button at first,then press 
     OK button
3. Domain name field accepts only alpha numeric characters(a-z,0-9)
   are valid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNet3GConfig</name>
    <message>
        <source>CNet3GConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dial Num</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>---------------------------------------------------</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TD-SCDMA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WCDMA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CDMA1X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EVDO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetARSPConfig</name>
    <message>
        <source>CNetARSPConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDNS Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetAlarmCenterConfig</name>
    <message>
        <source>CNetAlarmCenterConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetDASConfig</name>
    <message>
        <source>CNetDASConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SerialNO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port out of range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetDDNSConfig</name>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server is temporarily down, please try again later or contact support (912)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (911)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain name successfully created (910)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain name replaced successfully (909)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain name successfully updated (908)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Domain name is already in use, please choose a different Domain name (907)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (906)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (905)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (904)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device is not allowed to work with Ravel DDNS – Free (903)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (902)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid domain name (901)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flood Detected 30 second block(803)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No record found(701)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain name successfully removed(601)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetDHCPConfig</name>
    <message>
        <source>CNetDHCPConfig</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetDetectDialog</name>
    <message>
        <source>Local Net Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Net Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Traffic Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Detect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetDeviceTest</name>
    <message>
        <source>Checking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Server Failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetDomainServerSetConfig</name>
    <message>
        <source>CNetDomainServerSetConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetEmailConfig</name>
    <message>
        <source>CNetEmailConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Server Need Safe Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail SSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetFTPConfig</name>
    <message>
        <source>CNetFTPConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max File Len</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetFarsightConfig</name>
    <message>
        <source>CNetFarsightConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MainAddress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AddressTips</source>
        <translation>IP or domain name</translation>
    </message>
    <message>
        <source>MainPort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PortTips</source>
        <translation>Range: 0-65535</translation>
    </message>
    <message>
        <source>ExtraAddress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtraPort</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetIPFiliter</name>
    <message>
        <source>CNetIPFiliter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrict Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licensed IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input IpAdress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP is HostIP!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP is existed in BannedList !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP is existed in TrustList !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one item!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetIpv6Config</name>
    <message>
        <source>CNetIpv6Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LinkAddress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fe80::1/64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv6 Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2001:db8::10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2001:db8::1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PrimaryDNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SecondaryDNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv6 invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set prefix error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetKeyBoardConfig</name>
    <message>
        <source>CNetKeyBoardConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TransferPro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetLocalSDKPlatformConfig</name>
    <message>
        <source>CNetLocalSDKPlatformConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetISP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DomionID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetService</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISP_AUTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISP_TELCOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISP_UNIONCOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISP_CNC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISP_MOBILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISP_USER</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetLostConetLogDetail</name>
    <message>
        <source>Lost Info Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LostTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device dropped in the past week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real-time diagnosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Log File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetLostConetLogInfo</name>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LostTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Lost Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Lost Connect Info </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turning off this function will clear the data, whether to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Local Network Detection </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Local Network Detection Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Data </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetMobileConfig</name>
    <message>
        <source>CNetMobileConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port out of range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetMultiCast</name>
    <message>
        <source>CNetMultiCast</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetNTPConfig</name>
    <message>
        <source>CNetNTPConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Select Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update interval out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP server address error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT+00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT+01:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT+02:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT+03:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT+03:30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT+04:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT+04:30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT+05:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT+05:30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT+05:45</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT+06:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT+06:30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT+07:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT+08:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT+09:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT+09:30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT+10:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT+11:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT+12:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT+13:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT-01:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT-02:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT-03:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT-03:30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT-04:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT-05:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT-06:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT-07:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT-08:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT-09:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT-10:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT-11:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT-12:00</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetPMSConfig</name>
    <message>
        <source>CNetPMSConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BoxID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaxSub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetPPOEConfig</name>
    <message>
        <source>CNetPPOEConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetPellamCloudConfig</name>
    <message>
        <source>CNetPellamCloudConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IGMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPhone APP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android APP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTU out of range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetPhoneConfig</name>
    <message>
        <source>CNetPhoneConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhoneNum1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhoneNum2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhoneNum3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SendTimes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetPhoneMultiMediaMsgConfig</name>
    <message>
        <source>CNetPhoneMultiMediaMsgConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhoneNum1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhoneNum2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhoneNum3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GateWayDomain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GateWayPort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MmscDomain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MmscPort</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetRTSPConfig</name>
    <message>
        <source>CNetRTSPConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onvif Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Conflict</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetSPVMNConfig</name>
    <message>
        <source>CNetSPVMNConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SerSerialNo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SerDomain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SerIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SerPort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevNo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RegPasswd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LocalSer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RegEffect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HeartBeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SipIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--------------------------------------------------------------------------------</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChanSerialNo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmLevel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmSerialNo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetSerialTransConfig</name>
    <message>
        <source>CNetSerialTransConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TransFunction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prototype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ServerName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HostPort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetTCPIPConfig</name>
    <message>
        <source>CNetTCPIPConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable DHCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable ADAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPV6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary DNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary DNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onvif Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OnvifProtect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable High Speed Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Transmission Policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submask address error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetSubMarkFailed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway address error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetGatewayFailed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS address error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wired Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QualityPre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FluencyPre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TransMission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer from the device; it may have moved to its new address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetTrafficDetection</name>
    <message>
        <source>Network Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trans Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trans Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Net Traffic Data Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetUPNPConfig</name>
    <message>
        <source>CNetUPNPConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tcp Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPNP Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure UPNP is running on rounter,before using this.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetVPNConfig</name>
    <message>
        <source>CNetVPNConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ServerName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetWifiConfig</name>
    <message>
        <source>CNetWifiConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryp Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubMask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default GateWay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AuthMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submask address error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway address error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetGatewayFailed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoSignal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VeryLow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VeryGood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetworkConfig</name>
    <message>
        <source>3G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPPoE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP/IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPNP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARSP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPFiliter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farsight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPV6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LocalSDKPlatForm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhoneMultiMsg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TransFunction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPVMN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VPN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetworkTools</name>
    <message>
        <source>Packets Recv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packets Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet loss rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum response time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average response time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum response time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Ping Address Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Ping Address Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response Time Out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetworkToolsDlg</name>
    <message>
        <source>Network Tools</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNewPlanLinkage</name>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNewPlanLinkageTab</name>
    <message>
        <source>Linkage Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining time(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNewPlanSource</name>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cameca Masking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vdieo Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COsdInfoDlg</name>
    <message>
        <source>COsdInfoDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COtherToolFunctionConfig</name>
    <message>
        <source>COtherToolFunctionConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Upgrade:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Upgrade:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12345679</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoReboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoDelete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DaysAgo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OnLineUpgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoUpgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import and Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ImportConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExportConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ImportLog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExportLog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export IPC Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeleteNever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeleteCustom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device did not answer in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Version New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upgrade filepath is too long!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a upgrade file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device will be upgraded with %1 and restart. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device will be upgraded to %1 and restart. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An import or export is still running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cfg (*.cfg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file path is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration file is larger than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Config Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Config Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether to restart immediately?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Config Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export IPC Log Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export IPC Log Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COutputModeConfig</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupport character</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPTZConfig</name>
    <message>
        <source>CPTZConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powerboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PoweroffState</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PresetState</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TourState</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This channel has no PTZ settings on the device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPeaInHumanPed</name>
    <message>
        <source>Regulation Painting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cordon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alertArea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show traces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DisplayRegulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPictureReader</name>
    <message>
        <source>The picture is %1 x %2 pixels, too large to be shown. A picture may have at most %3 pixels on a side and %4 million pixels in all.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlayBackViewWidget</name>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlayViewWidget</name>
    <message>
        <source>1/8X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/4X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/2X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8X</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlaybackRecordFace</name>
    <message>
        <source>Up Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DBClick To Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlaybackRecordList</name>
    <message>
        <source>the record is downloading, please wait a moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per Page </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function does not support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard disk sleep and wake up, please try again later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no record picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no record file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MotionAlarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Type Not Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a record file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sure to cancel download?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current channel is being downloaded, please waiting!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be renamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IOAlarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Analyse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AllPic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IOAlarmPic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MotionAlarmPic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RegularPic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ManualPic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IdximgPic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CarNoPic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VideoAnalysePic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlaybackRecordTime</name>
    <message>
        <source>Function does not support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard disk sleep and wake up, please try again later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no record file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This channel has not record!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchDevice</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IOAlarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MotionAlarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Analyse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AllPic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IOAlarmPic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MotionAlarmPic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RegularPic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ManualPic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IdximgPic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CarNoPic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VideoAnalysePic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some record is downloading, please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some record is searching, please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The begin time should be earlier than the end time!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time mode can only search record!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time mode can only search a day of record!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the selected channel is too much, the selected channel cann&apos;t more the</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Some Channels Please!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select One Channel Please!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchLocal</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IOAlarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The begin time should be earlier than the end time!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time mode can only search a day of record!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channels playback is supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Some Channels Please!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlaybackToolBtnPanel</name>
    <message>
        <source>Sync Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(*.h264 *.h265 *.h265x *.avi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file failed, the record file path was too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlaybackWidget</name>
    <message>
        <source>Toggle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device %1 channel %2 is playing, close this channel first please</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this window is playing, please close video first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(*.h264 *.h265 *.h265x *.avi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file failed, the record file path was too long</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPointTourDialog</name>
    <message>
        <source>CPointTourDialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cruise:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay time must be more than 5 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add preset succeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete preset succeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear preset succeed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPtzCtrlPanel</name>
    <message>
        <source>No Power!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZoomReduce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZoomAdd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IrisReduce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IrisAdd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FocusReduce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FocusAdd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cruise:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRealPlayWidget</name>
    <message>
        <source>Toggle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please stop tour first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Not Enough !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remaining memory is not enough to open all channels of the device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View is added success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edd view error,no video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edd view error,name is exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read view info error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tour projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Power!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to restart device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to restore device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Login failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRecordConfig</name>
    <message>
        <source>CRecordConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redundancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RecordLen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PreRecord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record length must be between 0 and %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pre-record time must be between 0 and %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record length can&apos;t empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record length can&apos;t equal zero</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRecordPlanDeviceSetWidget</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is  not login,.And can not add.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max record plan channel number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device&apos;s id has added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the video stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to add all channel of this device?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is not existing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRecordPlanDiskSetWidget</name>
    <message>
        <source>CRecordPlanDiskSetWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Reserve Space:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(0~500)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Packet Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(10~60)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Record Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(10~120)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Capacity(GB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used Capacity(GB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining Capacity(GB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining Percentage(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The packet time must be more than 10 and less than 60 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The alarm record delay time must be more than 10 and less than 120 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The space is more than every disk space!Sure to Save?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Success</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRecordPlanPeriodWidget</name>
    <message>
        <source>CRecordPlanPeriodWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Plan Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The begin time should be earlier than the end time!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRecordPlanTimeSetWidget</name>
    <message>
        <source>CRecordPlanTimeSetWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MotionAlarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time config has changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether to save?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Success</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRecordPlanVersionWidget</name>
    <message>
        <source>CRecordPlanVersionWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RecordPlan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Support Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>36</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V1.1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRecordPlanWidget</name>
    <message>
        <source>Record Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Power!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is starting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is stopping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>logging in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>login failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRecordSettings</name>
    <message>
        <source>Storage Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Reserve Space:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5000-5000000（MB）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Packet Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10-60(minute)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the storage space is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Planing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RePlanEveryday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RePlanMonday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RePlanTuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RePlanWednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RePlanThursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RePlanFriday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RePlanSaturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RePlanSunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Span:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy To Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record plan of window %1 could not be saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The storage settings could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disk %1 was not enough free space, the free space must be more than %2GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%2(MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%2(%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a plan to copy first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No disk can be recorded on: no mounted volume can be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No disk chosen: recordings go to the download folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a disk to record on first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the start time is larger than or equal to the end time,please select the right time!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete the record plan?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRegulationDomeCamera</name>
    <message>
        <source>CRegulationDomeCamera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TrackSpeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TargetSize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChangedLimet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OverTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regional Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cruise line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeInterVal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AddPresetPoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeletePRPoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulation Dome Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>big</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presetpoint tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cruise tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PresetPoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeInterval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time interval must be more than 5 and less than 120 minutes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRegulationGoods</name>
    <message>
        <source>CRegulationGoods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goods stranded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move items stolen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal parking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulation Goods</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRegulationPainting</name>
    <message>
        <source>CRegulationPainting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cordon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alertArea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulation Painting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRegulationdiagnosis</name>
    <message>
        <source>CRegulationdiagnosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene change detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpness detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial color detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen freezes detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lack detection signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity anomaly detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human disturbance detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ control testing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulation diagnosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lower</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRemoteChannelDlg</name>
    <message>
        <source>CRemoteChannelDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CfgName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RemoteChannel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PortNum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Channel Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MainStream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtStream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SeriesID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MACAddress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote channel must be a number from 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the MAC address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Device IP failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Device IP Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRemoteNetSetDlg</name>
    <message>
        <source>CRemoteNetSetDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetMask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid subnet mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gateway must lie in the address&apos;s subnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user name is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is too long</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CResumeDefaultConfig</name>
    <message>
        <source>CResumeDefaultConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the items you want to restore default!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore common configuration (except IP address and user information)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore all configurations to factory state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected settings of the device will be restored to their defaults. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device&apos;s settings, except its IP address and accounts, will be restored to their defaults. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every setting of the device, its IP address and accounts included, will be restored to the factory state. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRightCheck</name>
    <message>
        <source>No Power!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSerialLineBoxes</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSnapConfig</name>
    <message>
        <source>CSnapConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre Snap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pre-snap count must be between %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSnapScheduleConfig</name>
    <message>
        <source>CSnapScheduleConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breviary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UpTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimePoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PicStor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 has no timed snapshot plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of time configurations cannot be more than 256</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time interval cannot be less than 5s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStreamStatistics</name>
    <message>
        <source>Stream Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kb/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB/H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BitRate Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waveform graph</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSysBaseConfig</name>
    <message>
        <source>Log Saved Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm infomation number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluency Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Format(H264)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Download Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Frame And BitRate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Connect Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Start Realplay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember login password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto start application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Switching between Sub Stream and Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Alarm Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forbid change the window mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume the last preview status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Synchronised the System Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Start Up Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Export Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Record Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Picture Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload IpAdd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Upload Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoModfiyIpStart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoModfiyIpEnd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most Fluency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Fluency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Real Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most Real Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H265X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H264</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100%(1440*900)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>125%(1920*1080)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>150%(2160*1440)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>175%(2560*1600)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200%(3840*2160)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SimpChinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto capture time interval must be more than 30 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to restart this application immediately?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download path is too long, please reset the download path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate path is too long, please reset the plate path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSystemConfig</name>
    <message>
        <source>CSystemConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeZone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YYMMDD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMDDYY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDMMYY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation When Disk Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StopRecord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OverWrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standby Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SimpChinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TradChinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dansk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brazilian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSystemConfigWidget</name>
    <message>
        <source>Basic Config</source>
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
<context>
    <name>CSystemVersion</name>
    <message>
        <source>CSystemVersion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UUID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expansion Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm In Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Out Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nat Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nat Status Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPhone APP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Andriod APP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detecting DNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTimePanel</name>
    <message>
        <source>(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTimePeriodWeekDayWidget</name>
    <message>
        <source>Section Limit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTimePeriodWidget</name>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section Limit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CToolManagerConfig</name>
    <message>
        <source>User Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTourConfigWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config Tour List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tour project cann&apos;t more the 30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please stop tour first</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTourInfoList</name>
    <message>
        <source>Tour Task List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tour List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tour Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please stop tour first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Name length can not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Name length mast less than 64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group name is already exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group name edit success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group name edit failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTourProjectConfig</name>
    <message>
        <source>Tour Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StayTime:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save And Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbinding Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read tour project failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel has been binded!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Window Num is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bind at least one camera !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stay time max more than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tour name already exist !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name can&apos;t contains American single quotes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tour name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum character limit is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tour project cann&apos;t more the 30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTourViewWidget</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserAuthorityWidget</name>
    <message>
        <source>User Rights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceManger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ClientLog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ClientConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authority</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserInfoWidget</name>
    <message>
        <source>CUserInfoWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to Setup the User Rights.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>√</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name cannot be longer than 64 bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user name an not begin with &amp;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name can not contain &lt;&gt;.[ ] %&quot;\ /|:*&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input username please!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two input password inconsistency!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the user was exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User edit error!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserListWidget</name>
    <message>
        <source>CUserListWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete the user %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserManagerAddGroup</name>
    <message>
        <source>CUserManagerAddGroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GroupName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group name can not contain .[ ] %\ can not begin with &amp;, also can not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Authority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Group Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Group Failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserManagerAddUser</name>
    <message>
        <source>CUserManagerAddUser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name can not contain .[ ] %\ can not begin with &amp;, also can not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Password is not the same with the Confirm Password !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Authority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add User Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add User Failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserManagerConfig</name>
    <message>
        <source>CUserManagerConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SafeQuestion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete User Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete User Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of users isn&apos;t more than 60 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add User Dlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of groups isn&apos;t more than 50 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group Dlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Group Dlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify User Dlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Group Dlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Password Dlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password of the account this client logs in with was changed. Update the password saved for this device?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select One User!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin are not allowed to delete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete this User?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmIO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoMaintain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChannelTitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CommConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CtrlPanel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DefaultConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DelLog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EncodeConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GeneralConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModifyLanguage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModifyVideoMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_02</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_03</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_04</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_05</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_06</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_07</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_08</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_09</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_17</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_23</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_26</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_27</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_28</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_29</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor_32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutputConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZControl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PtzConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QueryLog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TourConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RecordConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_02</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_03</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_04</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_05</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_06</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_07</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_08</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_09</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_17</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_23</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_26</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_27</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_28</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_29</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay_32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ShutDown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StorageManager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SysInfo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SysUpgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talk_01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VideoConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPCCamera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DigitalManager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ColorConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TVadjustConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmOutConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ImExport</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserManagerDeleteGroup</name>
    <message>
        <source>CUserManagerDeleteGroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GroupName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It exists Users in this Group!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Group is not existing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Group Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Group Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserManagerModifyPassword</name>
    <message>
        <source>CUserManagerModifyPassword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The New Password is not the same with the Confirm Password !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Password Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Password Failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserManagerModifyUser</name>
    <message>
        <source>CUserManagerModifyUser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name can not contain .[ ] %\ can not begin with &amp;, also can not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Authority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify User Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify User Failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserManagerSafeQuestion</name>
    <message>
        <source>Please set security questiones to reset your password later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SafeQuestion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My contact information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset password by verification code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get a verification code directly using your mobile app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The verification code is sent directly to the reserved contact information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommends you write down your questions and answers and store it in a secure location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safe Qustion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhoneNum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SafeEmail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security issues cannot be the same!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security issues must be set!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer do not match!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer cannot be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact cannot be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone Number Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Format Error!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVDBlindDetect</name>
    <message>
        <source>CVDBlindDetect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVDMotionDetect</name>
    <message>
        <source>CVDMotionDetect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HumanoidDetect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SoundPlayType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Lights</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVDVideoLoss</name>
    <message>
        <source>CVDVideoLoss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVRToolWidget</name>
    <message>
        <source>Ball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ball_Hat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ball_Bowl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cylinders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle_2R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid_4R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid_1O_5R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid_1L_2R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid_3R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVToolBtnPanel</name>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot change window mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVideoAnalyseConfig</name>
    <message>
        <source>CVideoAnalyseConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show traces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DisplayRegulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surrounding the alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items care</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video diagnostic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dome Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time of intelligentAnalyse delay must be more than the 10!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time of intelligentAnalyse delay must be less than the 3000!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVideoColorDlg</name>
    <message>
        <source>Video Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IrcutClose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IrcutOpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Acutance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Acutance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Video Color Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Success !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVideoDetectConfig</name>
    <message>
        <source>Camera Masking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVideoWidget</name>
    <message>
        <source>Unbinding Channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWaitingWidget</name>
    <message>
        <source>10(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWizardDlg</name>
    <message>
        <source>Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a way to add some devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add devices automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add devices manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show next time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait for the program to automatically add nearby devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This operation may modify the device&apos;s IP address,whether to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CXmlFile</name>
    <message>
        <source>Cannot open the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a valid XML document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file nests elements deeper than %1 levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a valid XML document (line %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a valid XML document (text outside the elements).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContralPanel</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterWidget</name>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logouting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QSubWidget</name>
    <message>
        <source>VR Tools</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QTVWallScene</name>
    <message>
        <source>Not Edit Status!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VideoColor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cuartconfig</name>
    <message>
        <source>cuartconfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
