<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_MO">
<context>
    <name>ActionChoiceDialog</name>
    <message>
        <source>Select an action:</source>
        <translation>选择操作:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Show this window during startup</source>
        <translation>启动时显示此窗口</translation>
    </message>
</context>
<context>
    <name>AnalysisPlotLineThickness</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>线宽</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 磅</translation>
    </message>
    <message>
        <source>2 points</source>
        <translation>2 磅</translation>
    </message>
    <message>
        <source>3 points</source>
        <translation>3 磅</translation>
    </message>
</context>
<context>
    <name>DataMode</name>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
</context>
<context>
    <name>FirmwareChangelogViewer</name>
    <message>
        <source>Changelog</source>
        <translation>更新日志</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>%1w </source>
        <translation>%1周 </translation>
    </message>
    <message>
        <source>%1d </source>
        <translation>%1天 </translation>
    </message>
    <message>
        <source>%1h </source>
        <translation>%1小时 </translation>
    </message>
    <message>
        <source>%1min </source>
        <translation>%1分钟 </translation>
    </message>
    <message>
        <source>%1s </source>
        <translation>%1秒 </translation>
    </message>
    <message>
        <source>%1ms </source>
        <translation>%1毫秒 </translation>
    </message>
    <message>
        <source>%1TRANSLATE_micro_s </source>
        <translation>%1微秒 </translation>
    </message>
    <message>
        <source>%1ns </source>
        <translation>%1纳秒 </translation>
    </message>
    <message>
        <source>w </source>
        <translation>周 </translation>
    </message>
    <message>
        <source>d </source>
        <translation>天 </translation>
    </message>
    <message>
        <source>h </source>
        <translation>小时 </translation>
    </message>
    <message>
        <source>short_minute</source>
        <translation>分钟 </translation>
    </message>
    <message>
        <source>%1ns</source>
        <translation>%1纳秒</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>VA</source>
        <translation>VA</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>var</source>
        <translation>var</translation>
    </message>
    <message>
        <source>VAh</source>
        <translation>VAh</translation>
    </message>
    <message>
        <source>Wh</source>
        <translation>Wh</translation>
    </message>
    <message>
        <source>varh</source>
        <translation>varh</translation>
    </message>
    <message>
        <source>short_femto</source>
        <translation>f</translation>
    </message>
    <message>
        <source>short_pico</source>
        <translation>p</translation>
    </message>
    <message>
        <source>short_nano</source>
        <translation>n</translation>
    </message>
    <message>
        <source>short_micro</source>
        <translation>µ</translation>
    </message>
    <message>
        <source>short_mili</source>
        <translation>m</translation>
    </message>
    <message>
        <source>short_kilo</source>
        <translation>k</translation>
    </message>
    <message>
        <source>short_mega</source>
        <translation>M</translation>
    </message>
    <message>
        <source>short_giga</source>
        <translation>G</translation>
    </message>
    <message>
        <source>short_tera</source>
        <translation>T</translation>
    </message>
    <message>
        <source>short_peta</source>
        <translation>P</translation>
    </message>
    <message>
        <source>5TRANSLATE_micro_s</source>
        <translation>5µs</translation>
    </message>
    <message>
        <source>10TRANSLATE_micro_s</source>
        <translation>10µs</translation>
    </message>
    <message>
        <source>50TRANSLATE_micro_s</source>
        <translation>50µs</translation>
    </message>
    <message>
        <source>100TRANSLATE_micro_s</source>
        <translation>100µs</translation>
    </message>
    <message>
        <source>500TRANSLATE_micro_s</source>
        <translation>500µs</translation>
    </message>
    <message>
        <source>dV/dt (%1/%2 for %3)</source>
        <translation>dV/dt（%1/%2，持续 %3）</translation>
    </message>
    <message>
        <source>Estimated recording time:</source>
        <translation>预计记录时间:</translation>
    </message>
    <message>
        <source>Rapid voltage changes</source>
        <translation>快速电压变化</translation>
    </message>
    <message>
        <source>Waveshape variations U</source>
        <translation>电压波形变化</translation>
    </message>
    <message>
        <source>Phase jumps U</source>
        <translation>电压相位跳变</translation>
    </message>
    <message>
        <source>START</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Mains signalling (%1%2)</source>
        <translation>电网信号电压 (%1%2)</translation>
    </message>
    <message>
        <source>Waveform (%1)</source>
        <translation>波形 (%1)</translation>
    </message>
    <message>
        <source>Transient (%1)</source>
        <translation>瞬态 (%1)</translation>
    </message>
    <message>
        <source>RMS (%1)</source>
        <translation>有效值 (%1)</translation>
    </message>
    <message>
        <source>Value/duration</source>
        <translation>幅值/持续时间</translation>
    </message>
    <message>
        <source>ANSI/CBEMA</source>
        <translation>ANSI/CBEMA</translation>
    </message>
    <message>
        <source>Time plot</source>
        <translation>时间曲线图</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L2*</source>
        <translation>L2*</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>L1-2</source>
        <translation>L1-2</translation>
    </message>
    <message>
        <source>L1-2*</source>
        <translation>L1-2*</translation>
    </message>
    <message>
        <source>L2-3</source>
        <translation>L2-3</translation>
    </message>
    <message>
        <source>L2*-3</source>
        <translation>L2*-3</translation>
    </message>
    <message>
        <source>L3-1</source>
        <translation>L3-1</translation>
    </message>
    <message>
        <source>L1-PE</source>
        <translation>L1-PE</translation>
    </message>
    <message>
        <source>L2-PE</source>
        <translation>L2-PE</translation>
    </message>
    <message>
        <source>L2*-PE</source>
        <translation>L2*-PE</translation>
    </message>
    <message>
        <source>L3-PE</source>
        <translation>L3-PE</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>B*</source>
        <translation>B*</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>N-PE</source>
        <translation>N-PE</translation>
    </message>
    <message>
        <source>A-B</source>
        <translation>A-B</translation>
    </message>
    <message>
        <source>B-C</source>
        <translation>B-C</translation>
    </message>
    <message>
        <source>C-A</source>
        <translation>C-A</translation>
    </message>
    <message>
        <source>A-PE</source>
        <translation>A-PE</translation>
    </message>
    <message>
        <source>B-PE</source>
        <translation>B-PE</translation>
    </message>
    <message>
        <source>B*-PE</source>
        <translation>B*-PE</translation>
    </message>
    <message>
        <source>C-PE</source>
        <translation>C-PE</translation>
    </message>
    <message>
        <source>L+</source>
        <translation>L+</translation>
    </message>
    <message>
        <source>L-</source>
        <translation>L-</translation>
    </message>
    <message>
        <source>L+/L-</source>
        <translation>L+/L-</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>一次侧</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>二次侧</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>变比</translation>
    </message>
    <message>
        <source>Voltages and currents</source>
        <translation>电压和电流</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Powers and harmonics</source>
        <translation>功率和谐波</translation>
    </message>
    <message>
        <source>Mains frequency (synchronous connection)</source>
        <translation>电网频率（同步连接）</translation>
    </message>
    <message>
        <source>max.</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>TDD</source>
        <translation>TDD</translation>
    </message>
    <message>
        <source>I &lt; min</source>
        <translation>I &lt; 最小值</translation>
    </message>
    <message>
        <source>I &gt; max</source>
        <translation>I &gt; 最大值</translation>
    </message>
    <message>
        <source>I &amp;lt; min</source>
        <translation>I &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>I &amp;gt; max</source>
        <translation>I &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>U CF &lt; min</source>
        <translation>U CF &lt; 最小值</translation>
    </message>
    <message>
        <source>U CF &gt; max</source>
        <translation>U CF &gt; 最大值</translation>
    </message>
    <message>
        <source>U CF &amp;lt; min</source>
        <translation>U CF &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>U CF &amp;gt; max</source>
        <translation>U CF &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>I CF &lt; min</source>
        <translation>I CF &lt; 最小值</translation>
    </message>
    <message>
        <source>I CF &gt; max</source>
        <translation>I CF &gt; 最大值</translation>
    </message>
    <message>
        <source>I CF &amp;lt; min</source>
        <translation>I CF &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>I CF &amp;gt; max</source>
        <translation>I CF &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>f &lt; min</source>
        <translation>f &lt; 最小值</translation>
    </message>
    <message>
        <source>f &gt; max</source>
        <translation>f &gt; 最大值</translation>
    </message>
    <message>
        <source>f &amp;lt; min</source>
        <translation>f &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>f &amp;gt; max</source>
        <translation>f &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>P &lt; min</source>
        <translation>P &lt; 最小值</translation>
    </message>
    <message>
        <source>P &gt; max</source>
        <translation>P &gt; 最大值</translation>
    </message>
    <message>
        <source>P &amp;lt; min</source>
        <translation>P &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>P &amp;gt; max</source>
        <translation>P &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>QB &lt; min</source>
        <translation>QB &lt; 最小值</translation>
    </message>
    <message>
        <source>QB &gt; max</source>
        <translation>QB &gt; 最大值</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;B&lt;/sub&gt; &amp;lt; min</source>
        <translation>Q&lt;sub&gt;B&lt;/sub&gt; &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;B&lt;/sub&gt; &amp;gt; max</source>
        <translation>Q&lt;sub&gt;B&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>S &lt; min</source>
        <translation>S &lt; 最小值</translation>
    </message>
    <message>
        <source>S &gt; max</source>
        <translation>S &gt; 最大值</translation>
    </message>
    <message>
        <source>S &amp;lt; min</source>
        <translation>S &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>S &amp;gt; max</source>
        <translation>S &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>D &lt; min</source>
        <translation>D &lt; 最小值</translation>
    </message>
    <message>
        <source>D &gt; max</source>
        <translation>D &gt; 最大值</translation>
    </message>
    <message>
        <source>D &amp;lt; min</source>
        <translation>D &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>D &amp;gt; max</source>
        <translation>D &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>PF &lt; min</source>
        <translation>PF &lt; 最小值</translation>
    </message>
    <message>
        <source>PF &gt; max</source>
        <translation>PF &gt; 最大值</translation>
    </message>
    <message>
        <source>PF &amp;lt; min</source>
        <translation>PF &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>PF &amp;gt; max</source>
        <translation>PF &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>U DC &lt; min</source>
        <translation>U DC &lt; 最小值</translation>
    </message>
    <message>
        <source>U DC &gt; max</source>
        <translation>U DC &gt; 最大值</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;DC&lt;/sub&gt; &amp;lt; min</source>
        <translation>U&lt;sub&gt;DC&lt;/sub&gt; &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;DC&lt;/sub&gt; &amp;gt; max</source>
        <translation>U&lt;sub&gt;DC&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>I DC &lt; min</source>
        <translation>I DC &lt; 最小值</translation>
    </message>
    <message>
        <source>I DC &gt; max</source>
        <translation>I DC &gt; 最大值</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;DC&lt;/sub&gt; &amp;lt; min</source>
        <translation>I&lt;sub&gt;DC&lt;/sub&gt; &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;DC&lt;/sub&gt; &amp;gt; max</source>
        <translation>I&lt;sub&gt;DC&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>Q1 &lt; min</source>
        <translation>Q1 &lt; 最小值</translation>
    </message>
    <message>
        <source>Q1 &gt; max</source>
        <translation>Q1 &gt; 最大值</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;1&lt;/sub&gt; &amp;lt; min</source>
        <translation>Q&lt;sub&gt;1&lt;/sub&gt; &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;1&lt;/sub&gt; &amp;gt; max</source>
        <translation>Q&lt;sub&gt;1&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>Sn &lt; min</source>
        <translation>Sn &lt; 最小值</translation>
    </message>
    <message>
        <source>Sn &gt; max</source>
        <translation>Sn &gt; 最大值</translation>
    </message>
    <message>
        <source>S&lt;sub&gt;N&lt;/sub&gt; &amp;lt; min</source>
        <translation>S&lt;sub&gt;N&lt;/sub&gt; &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>S&lt;sub&gt;N&lt;/sub&gt; &amp;gt; max</source>
        <translation>S&lt;sub&gt;N&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source> &lt; min</source>
        <translation> &lt; 最小值</translation>
    </message>
    <message>
        <source> &gt; max</source>
        <translation> &gt; 最大值</translation>
    </message>
    <message>
        <source> &amp;lt; min</source>
        <translation> &amp;lt; 最小值</translation>
    </message>
    <message>
        <source> &amp;gt; max</source>
        <translation> &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>L+ &lt; min</source>
        <translation>L+ &lt; 最小值</translation>
    </message>
    <message>
        <source>L+ &gt; max</source>
        <translation>L+ &gt; 最大值</translation>
    </message>
    <message>
        <source>L+ &amp;lt; min</source>
        <translation>L+ &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>L+ &amp;gt; max</source>
        <translation>L+ &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>C- &lt; min</source>
        <translation>C- &lt; 最小值</translation>
    </message>
    <message>
        <source>C- &gt; max</source>
        <translation>C- &gt; 最大值</translation>
    </message>
    <message>
        <source>C- &amp;lt; min</source>
        <translation>C- &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>C- &amp;gt; max</source>
        <translation>C- &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>L- &lt; min</source>
        <translation>L- &lt; 最小值</translation>
    </message>
    <message>
        <source>L- &gt; max</source>
        <translation>L- &gt; 最大值</translation>
    </message>
    <message>
        <source>L- &amp;lt; min</source>
        <translation>L- &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>L- &amp;gt; max</source>
        <translation>L- &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>C+ &lt; min</source>
        <translation>C+ &lt; 最小值</translation>
    </message>
    <message>
        <source>C+ &gt; max</source>
        <translation>C+ &gt; 最大值</translation>
    </message>
    <message>
        <source>C+ &amp;lt; min</source>
        <translation>C+ &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>C+ &amp;gt; max</source>
        <translation>C+ &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>U THD &gt; max</source>
        <translation>U THD &gt; 最大值</translation>
    </message>
    <message>
        <source>U THD&lt;sub&gt;F&lt;/sub&gt; &amp;gt; max</source>
        <translation>U THD&lt;sub&gt;F&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>I THD &gt; max</source>
        <translation>I THD &gt; 最大值</translation>
    </message>
    <message>
        <source>I THD&lt;sub&gt;F&lt;/sub&gt; &amp;gt; max</source>
        <translation>I THD&lt;sub&gt;F&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>K factor &gt; max</source>
        <translation>K 系数 &gt; 最大值</translation>
    </message>
    <message>
        <source>K factor &amp;gt; max</source>
        <translation>K 系数 &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>U2/U1 &gt; max</source>
        <translation>U2/U1 &gt; 最大值</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt; &amp;gt; max</source>
        <translation>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>I2/I1 &gt; max</source>
        <translation>I2/I1 &gt; 最大值</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt; &amp;gt; max</source>
        <translation>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>PST &gt; max</source>
        <translation>PST &gt; 最大值</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;ST&lt;/sub&gt; &amp;gt; max</source>
        <translation>P&lt;sub&gt;ST&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>PLT &gt; max</source>
        <translation>PLT &gt; 最大值</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;LT&lt;/sub&gt; &amp;gt; max</source>
        <translation>P&lt;sub&gt;LT&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>U TID &gt; max</source>
        <translation>U TID &gt; 最大值</translation>
    </message>
    <message>
        <source>U TID &amp;gt; max</source>
        <translation>U TID &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>I TID &gt; max</source>
        <translation>I TID &gt; 最大值</translation>
    </message>
    <message>
        <source>I TID &amp;gt; max</source>
        <translation>I TID &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>EQ%1L+ &gt; max</source>
        <translation>EQ%1L+ &gt; 最大值</translation>
    </message>
    <message>
        <source>EQ%1L+ &amp;gt; max</source>
        <translation>EQ%1L+ &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>EQ%1C- &gt; max</source>
        <translation>EQ%1C- &gt; 最大值</translation>
    </message>
    <message>
        <source>EQ%1C- &amp;gt; max</source>
        <translation>EQ%1C- &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>EQ%1L- &gt; max</source>
        <translation>EQ%1L- &gt; 最大值</translation>
    </message>
    <message>
        <source>EQ%1L- &amp;gt; max</source>
        <translation>EQ%1L- &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>EQ%1C+ &gt; max</source>
        <translation>EQ%1C+ &gt; 最大值</translation>
    </message>
    <message>
        <source>EQ%1C+ &amp;gt; max</source>
        <translation>EQ%1C+ &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>EP+ &gt; max</source>
        <translation>EP+ &gt; 最大值</translation>
    </message>
    <message>
        <source>EP- &gt; max</source>
        <translation>EP- &gt; 最大值</translation>
    </message>
    <message>
        <source>EP+ &amp;gt; max</source>
        <translation>EP+ &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>EP- &amp;gt; max</source>
        <translation>EP- &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>EQ+ &gt; max</source>
        <translation>EQ+ &gt; 最大值</translation>
    </message>
    <message>
        <source>EQ- &gt; max</source>
        <translation>EQ- &gt; 最大值</translation>
    </message>
    <message>
        <source>EQ+ &amp;gt; max</source>
        <translation>EQ+ &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>EQ- &amp;gt; max</source>
        <translation>EQ- &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>ES &gt; max</source>
        <translation>ES &gt; 最大值</translation>
    </message>
    <message>
        <source>ES &amp;gt; max</source>
        <translation>ES &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>U H %1 &gt; max</source>
        <translation>U H %1 &gt; 最大值</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;H%1&lt;/sub&gt; &amp;gt; max</source>
        <translation>U&lt;sub&gt;H%1&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>I H %1 &gt; max</source>
        <translation>I H %1 &gt; 最大值</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;H%1&lt;/sub&gt; &amp;gt; max</source>
        <translation>I&lt;sub&gt;H%1&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>U IH %1 &gt; max</source>
        <translation>U IH %1 &gt; 最大值</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;IH%1&lt;/sub&gt; &amp;gt; max</source>
        <translation>U&lt;sub&gt;IH%1&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>I IH %1 &gt; max</source>
        <translation>I IH %1 &gt; 最大值</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;IH%1&lt;/sub&gt; &amp;gt; max</source>
        <translation>I&lt;sub&gt;IH%1&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Waveshape variation U</source>
        <translation>电压波形变化</translation>
    </message>
    <message>
        <source>Phase jump U</source>
        <translation>电压相位跳变</translation>
    </message>
    <message>
        <source>V dip</source>
        <translation>电压暂降</translation>
    </message>
    <message>
        <source>V swell</source>
        <translation>电压暂升</translation>
    </message>
    <message>
        <source>V interruption</source>
        <translation>电压中断</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>U &amp;gt; max</source>
        <translation>U &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>U &gt; max</source>
        <translation>U &gt; 最大值</translation>
    </message>
    <message>
        <source>unknown(%1)</source>
        <translation>未知(%1)</translation>
    </message>
    <message>
        <source>Immediate - start recording immediately after pressing START/STOP button.</source>
        <translation>立即：按下 START/STOP 按钮后立即开始记录。</translation>
    </message>
    <message>
        <source>According to schedule - after pressing START/STOP button analyzer
will be waiting for specified time to start recording.</source>
        <translation>按计划：按下 START/STOP 按钮后，分析仪
将等待指定时间再开始记录。</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>立即</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>Inrush</source>
        <translation>涌流</translation>
    </message>
    <message>
        <source>s</source>
        <comment>duration</comment>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>ReportsTariffsHtml</name>
    <message>
        <source>Energy cost report</source>
        <translation>电能费用报告</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期:</translation>
    </message>
    <message>
        <source>Report number:</source>
        <translation>报告编号:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>开始:</translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation>结束:</translation>
    </message>
    <message>
        <source>Intervals priced:</source>
        <translation>已计价的时段:</translation>
    </message>
    <message>
        <source>Intervals without data:</source>
        <translation>无数据的时段:</translation>
    </message>
    <message>
        <source>Single-zone tariff (C11)</source>
        <translation>单一电价 (C11)</translation>
    </message>
    <message>
        <source>Multi-zone tariff (C12a)</source>
        <translation>多时段电价 (C12a)</translation>
    </message>
    <message>
        <source>Annual tariff (C22a)</source>
        <translation>年度电价 (C22a)</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>时段</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>价格</translation>
    </message>
    <message>
        <source>Energy [kWh]</source>
        <translation>电能 [kWh]</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>费用</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Cost plot</source>
        <translation>费用曲线图</translation>
    </message>
    <message>
        <source>Orange: peak hours; blue: off-peak hours.</source>
        <translation>橙色：高峰时段；蓝色：低谷时段。</translation>
    </message>
</context>
<context>
    <name>ReportsTariffsText</name>
    <message>
        <source>Energy cost report</source>
        <translation>电能费用报告</translation>
    </message>
    <message>
        <source>Report number:</source>
        <translation>报告编号:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>开始:</translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation>结束:</translation>
    </message>
    <message>
        <source>Intervals priced:</source>
        <translation>已计价的时段:</translation>
    </message>
    <message>
        <source>Intervals without data:</source>
        <translation>无数据的时段:</translation>
    </message>
    <message>
        <source>Single-zone tariff (C11)</source>
        <translation>单一电价 (C11)</translation>
    </message>
    <message>
        <source>Multi-zone tariff (C12a)</source>
        <translation>多时段电价 (C12a)</translation>
    </message>
    <message>
        <source>Annual tariff (C22a)</source>
        <translation>年度电价 (C22a)</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>时段</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>价格</translation>
    </message>
    <message>
        <source>Energy [kWh]</source>
        <translation>电能 [kWh]</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>费用</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
</context>
<context>
    <name>ReportsUserGenerator</name>
    <message>
        <source>Fast stream data</source>
        <translation>快速数据流</translation>
    </message>
    <message>
        <source>A/D overflow</source>
        <translation>A/D 溢出</translation>
    </message>
    <message>
        <source>time resynchronization</source>
        <translation>时间重新同步</translation>
    </message>
    <message>
        <source>GPS no synchronization</source>
        <translation>GPS 未同步</translation>
    </message>
    <message>
        <source>PLL no synchronization</source>
        <translation>PLL 未同步</translation>
    </message>
    <message>
        <source>event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Analyzer:</source>
        <translation>分析仪:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型:</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>固件:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>序列号:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>从:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>至:</translation>
    </message>
    <message>
        <source>Recording start</source>
        <translation>记录开始</translation>
    </message>
    <message>
        <source>Recording stop</source>
        <translation>记录停止</translation>
    </message>
    <message>
        <source>Number of events:</source>
        <translation>事件数:</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
</context>
<context>
    <name>Vtl15::NormTracker</name>
    <message>
        <source>Recording default settings</source>
        <translation>记录默认设置</translation>
    </message>
    <message>
        <source>Standard default settings</source>
        <translation>标准默认设置</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>谐波</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>间谐波</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>附加</translation>
    </message>
    <message>
        <source>MODIFIED</source>
        <translation>已修改</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>记录设置</translation>
    </message>
    <message>
        <source>Default standard</source>
        <translation>默认标准</translation>
    </message>
</context>
<context>
    <name>Vtl15::ScanRefusal</name>
    <message>
        <source>%1 is not an analyzer's card: its identification file (%4 bytes) is not one an analyzer writes.</source>
        <translation>%1 不是分析仪的存储卡：其标识文件（%4 字节）不是分析仪写入的文件。</translation>
    </message>
    <message>
        <source>%1: the %2 with serial number %3 is not offered: %3 is not a serial number of this model (%4).</source>
        <translation>%1：未列出序列号为 %3 的 %2：%3 不是该型号的序列号 (%4)。</translation>
    </message>
    <message>
        <source>%1: the card of the %2 with serial number %3 is not offered: its file %4 is missing.</source>
        <translation>%1：未列出序列号为 %3 的 %2 的存储卡：缺少其文件 %4。</translation>
    </message>
</context>
<context>
    <name>Vtl15::StandardSettingsUpdateDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CagDialogFactory</name>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>or</source>
        <translation>或</translation>
    </message>
    <message>
        <source>, </source>
        <comment>NormFileError</comment>
        <translation>、</translation>
    </message>
    <message>
        <source> and </source>
        <comment>NormFileError</comment>
        <translation> 和 </translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>注意！</translation>
    </message>
    <message>
        <source>Settings are not saved! Please confirm settings overwrite.</source>
        <translation>设置尚未保存！请确认覆盖设置。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Settings read completed successfully.</source>
        <translation>设置读取成功。</translation>
    </message>
    <message>
        <source>Please confirm settings write to analyzer.</source>
        <translation>请确认将设置写入分析仪。</translation>
    </message>
    <message>
        <source>Writing new settings will erase all data recorded on the memory card.</source>
        <translation>写入新设置将删除存储卡上记录的全部数据。</translation>
    </message>
    <message>
        <source>Please confirm selected settings write to analyzer.</source>
        <translation>请确认将所选设置写入分析仪。</translation>
    </message>
    <message>
        <source>Writing new selected settings will erase data from selected configuration recorded on the memory card.</source>
        <translation>写入所选新设置将删除存储卡上所选配置记录的数据。</translation>
    </message>
    <message>
        <source>Settings write completed successfully.</source>
        <translation>设置写入成功。</translation>
    </message>
    <message>
        <source>Settings write failure!</source>
        <translation>设置写入失败！</translation>
    </message>
    <message>
        <source>Can't send settings. The analyzer is logging data now.</source>
        <translation>无法发送设置。分析仪正在记录数据。</translation>
    </message>
    <message>
        <source>Can't send settings. Invalid analyzer connected.</source>
        <translation>无法发送设置。连接的分析仪不正确。</translation>
    </message>
    <message>
        <source>Invalid scheduler time.</source>
        <translation>定时时间无效。</translation>
    </message>
    <message>
        <source>Settings according to standard will change measurement point configuration.&lt;br&gt;</source>
        <translation>按标准设置将更改测量点配置。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation>确定要继续吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to restore &lt;b&gt;default values&lt;/b&gt; ?</source>
        <translation>确定要恢复&lt;b&gt;默认值&lt;/b&gt;吗？</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unable to read user default settings!&lt;/b&gt;</source>
        <translation>&lt;b&gt;无法读取用户默认设置！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Settings file not found.</source>
        <translation>未找到设置文件。</translation>
    </message>
    <message>
        <source>Factory settings readed instead.</source>
        <translation>已改为读取出厂设置。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Settings load failure!&lt;/b&gt;</source>
        <translation>&lt;b&gt;设置加载失败！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Invalid file</source>
        <translation>文件无效</translation>
    </message>
    <message>
        <source>&lt;b&gt;Reading error!&lt;/b&gt;</source>
        <translation>&lt;b&gt;读取错误！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Selected file isn't a valid analysis file.</source>
        <translation>所选文件不是有效的分析文件。</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Invalid data detected - analysis range error. Do you want to proceed data recovery?</source>
        <translation>检测到无效数据 - 分析范围错误。是否进行数据恢复？</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unable to recover data!&lt;/b&gt;</source>
        <translation>&lt;b&gt;无法恢复数据！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>There are more than %1 values selected. Plot will show the first %1 values only.</source>
        <translation>选中的值超过 %1 个。曲线图仅显示前 %1 个值。</translation>
    </message>
    <message>
        <source>Erase data after import?</source>
        <translation>导入后删除数据？</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unable to start recording!&lt;/b&gt;</source>
        <translation>&lt;b&gt;无法开始记录！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>No disk space left for given point.</source>
        <translation>该测量点没有剩余磁盘空间。</translation>
    </message>
    <message>
        <source>Only livemode available.</source>
        <translation>仅实时模式可用。</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Scheduler time is stale.</source>
        <translation>定时时间已过期。</translation>
    </message>
    <message>
        <source>&lt;b&gt;No data to read!&lt;/b&gt;</source>
        <translation>&lt;b&gt;没有可读取的数据！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The chosen measurement points hold no recorded data.</source>
        <translation>所选测量点没有记录的数据。</translation>
    </message>
    <message>
        <source>&lt;b&gt;The port settings were not sent.&lt;/b&gt;</source>
        <translation>&lt;b&gt;未发送端口设置。&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The analyzer reported a value that no button of this page shows. Choose a button in each group that shows none, then press Change again.</source>
        <translation>分析仪报告了一个本页没有按钮显示的值。请在每个未选中按钮的组中选择一个按钮，然后再次按更改。</translation>
    </message>
    <message>
        <source>The analyzer is connected, but its PIN could not be stored in the list of registered analyzers. Check that the program's user folder can be written.</source>
        <translation>分析仪已连接，但无法将其 PIN 保存到已登记分析仪列表中。请检查程序的用户文件夹是否可写。</translation>
    </message>
    <message>
        <source>Connection lost!</source>
        <translation>连接已断开！</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Security setting set failure.</source>
        <translation>安全设置失败。</translation>
    </message>
    <message>
        <source>Analyzer settings</source>
        <translation>分析仪设置</translation>
    </message>
    <message>
        <source>Setting set completed successfully.</source>
        <translation>设置成功。</translation>
    </message>
    <message>
        <source>Can't send setting. The analyzer is logging data now.</source>
        <translation>无法发送设置。分析仪正在记录数据。</translation>
    </message>
    <message>
        <source>Data with later time of recording has been detected. Change to earlier time is forbidden. In order to set earlier time, save recorded data to disk and remove data from memory card.</source>
        <translation>检测到记录时间更晚的数据。禁止改为更早的时间。如需设置更早的时间，请将记录的数据保存到磁盘，并从存储卡中删除数据。</translation>
    </message>
    <message>
        <source>Unable to import!</source>
        <translation>无法导入！</translation>
    </message>
    <message>
        <source>Incorrect connection type.</source>
        <translation>连接类型不正确。</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>拒绝访问</translation>
    </message>
    <message>
        <source>There are more than 12 columns selected. Report will contain the first 12 columns only.</source>
        <translation>选中的列超过 12 列。报告将仅包含前 12 列。</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>用户报告</translation>
    </message>
    <message>
        <source>There are more than 1.000.000 cells selected. To copy more than 1.000.000 cells use report save option.</source>
        <translation>选中的单元格超过 1,000,000 个。如需复制超过 1,000,000 个单元格，请使用报告保存选项。</translation>
    </message>
    <message>
        <source>There are more than 1.000.000 cells selected. To view more than 1.000.000 cells use report save option.</source>
        <translation>选中的单元格超过 1,000,000 个。如需查看超过 1,000,000 个单元格，请使用报告保存选项。</translation>
    </message>
    <message>
        <source>Report generation failed!</source>
        <translation>报告生成失败！</translation>
    </message>
    <message>
        <source>Not enough data.</source>
        <translation>数据不足。</translation>
    </message>
    <message>
        <source>Report according to standard</source>
        <translation>按标准生成报告</translation>
    </message>
    <message>
        <source>Report generation aborted!</source>
        <translation>报告生成已中止！</translation>
    </message>
    <message>
        <source>Probes phase set completed successfully.</source>
        <translation>探头相位设置成功。</translation>
    </message>
    <message>
        <source>Probes phase</source>
        <translation>探头相位</translation>
    </message>
    <message>
        <source>Can't send probes phase. The analyzer is logging data now.</source>
        <translation>无法发送探头相位。分析仪正在记录数据。</translation>
    </message>
    <message>
        <source>Data removed successfully.</source>
        <translation>数据删除成功。</translation>
    </message>
    <message>
        <source>Remove data</source>
        <translation>删除数据</translation>
    </message>
    <message>
        <source>Card formated successfully.</source>
        <translation>存储卡格式化成功。</translation>
    </message>
    <message>
        <source>Can't remove data. The analyzer is logging data now.</source>
        <translation>无法删除数据。分析仪正在记录数据。</translation>
    </message>
    <message>
        <source>Can't format card. The analyzer is logging data now.</source>
        <translation>无法格式化存储卡。分析仪正在记录数据。</translation>
    </message>
    <message>
        <source>You are connected to another analyzer, than edited.</source>
        <translation>当前连接的分析仪不是正在编辑的分析仪。</translation>
    </message>
    <message>
        <source>Analyzer not connected.</source>
        <translation>分析仪未连接。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Import aborted!&lt;/b&gt;</source>
        <translation>&lt;b&gt;导入已中止！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>&lt;b&gt;Import data failed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;数据导入失败！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Import failed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;导入失败！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation>数据无效</translation>
    </message>
    <message>
        <source>Obslote version of data format</source>
        <translation>数据格式版本已过时</translation>
    </message>
    <message>
        <source>Restore communication mode failed!&lt;br&gt;</source>
        <translation>恢复通信模式失败！&lt;br&gt;</translation>
    </message>
    <message>
        <source>Press START button on your analyzer to force disable mass storage mode.</source>
        <translation>请按分析仪上的 START 键以强制关闭大容量存储模式。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Wrong PIN format!&lt;/b&gt;</source>
        <translation>&lt;b&gt;PIN 格式错误！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The proper format is:</source>
        <translation>正确格式为:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Wrong serial number format!&lt;/b&gt;</source>
        <translation>&lt;b&gt;序列号格式错误！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Analyzer with this hardware version does not support:</source>
        <translation>此硬件版本的分析仪不支持:</translation>
    </message>
    <message>
        <source>- automatic probes selection</source>
        <translation>- 自动识别探头</translation>
    </message>
    <message>
        <source>Minimal hardware version required: HWg.</source>
        <translation>所需最低硬件版本：HWg。</translation>
    </message>
    <message>
        <source>Please:</source>
        <translation>请:</translation>
    </message>
    <message>
        <source>- select probes manually</source>
        <translation>- 手动选择探头</translation>
    </message>
    <message>
        <source>- recording transients events with threshold under 150 V</source>
        <translation>- 以低于 150 V 的阈值记录瞬态事件</translation>
    </message>
    <message>
        <source>- set transients threshold value min. 150 V</source>
        <translation>- 将瞬态阈值设为至少 150 V</translation>
    </message>
    <message>
        <source>Operation error</source>
        <translation>操作错误</translation>
    </message>
    <message>
        <source>No disk space allocated for given point.</source>
        <translation>未给该测量点分配磁盘空间。</translation>
    </message>
    <message>
        <source>Are you sure to disable &lt;b&gt;XR-9&lt;/b&gt; module?&lt;br&gt;</source>
        <translation>确定要禁用 &lt;b&gt;XR-9&lt;/b&gt; 模块吗？&lt;br&gt;</translation>
    </message>
    <message>
        <source>After disabling, communication with the analyzer via XR-9 will not be possible.</source>
        <translation>禁用后将无法通过 XR-9 与分析仪通信。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Are you sure to disable &lt;b&gt;GSM&lt;/b&gt; module?&lt;br&gt;</source>
        <translation>确定要禁用 &lt;b&gt;GSM&lt;/b&gt; 模块吗？&lt;br&gt;</translation>
    </message>
    <message>
        <source>After disabling, communication with the analyzer via GSM and SMS alerts will not be possible.</source>
        <translation>禁用后将无法通过 GSM 与分析仪通信，也无法发送短信报警。</translation>
    </message>
    <message>
        <source>Are you sure to disable &lt;b&gt;WiFi&lt;/b&gt; module?&lt;br&gt;</source>
        <translation>确定要禁用 &lt;b&gt;WiFi&lt;/b&gt; 模块吗？&lt;br&gt;</translation>
    </message>
    <message>
        <source>After disabling, communication with the analyzer via WiFI will not be possible.</source>
        <translation>禁用后将无法通过 WiFi 与分析仪通信。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove data?&lt;br&gt;</source>
        <translation>确定要删除数据吗？&lt;br&gt;</translation>
    </message>
    <message>
        <source>Remove Data</source>
        <translation>删除数据</translation>
    </message>
    <message>
        <source>Memory card formatting will delete all saved data and restore default recording settings.&lt;br&gt;</source>
        <translation>格式化存储卡将删除所有已保存的数据，并恢复默认记录设置。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Analyzer's upgrade will delete all saved data and restore default recording settings.&lt;br&gt;</source>
        <translation>分析仪升级将删除所有已保存的数据，并恢复默认记录设置。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Factory configuration will change current configuration.</source>
        <translation>出厂配置将更改当前配置。</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>You are already connected with analyzer.</source>
        <translation>已与分析仪连接。</translation>
    </message>
    <message>
        <source>Analyzer already exist in analyzer database.</source>
        <translation>分析仪数据库中已存在该分析仪。</translation>
    </message>
    <message>
        <source>Analyzer database</source>
        <translation>分析仪数据库</translation>
    </message>
    <message>
        <source>Empty tariff name is prohibited.</source>
        <translation>电价名称不能为空。</translation>
    </message>
    <message>
        <source>Empty tariff name</source>
        <translation>电价名称为空</translation>
    </message>
    <message>
        <source>Conflicts:</source>
        <translation>冲突:</translation>
    </message>
    <message>
        <source>The first match will be used.</source>
        <translation>将使用第一个匹配项。</translation>
    </message>
    <message>
        <source>There has been conflicts in billing zones</source>
        <translation>计费时段存在冲突</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inadequate connection type to change %1 settings.&lt;/b&gt;</source>
        <translation>&lt;b&gt;连接类型不适合更改 %1 设置。&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The proper connections is: </source>
        <translation>正确的连接为: </translation>
    </message>
    <message>
        <source>Can't generate table summary! </source>
        <translation>无法生成表格摘要！ </translation>
    </message>
    <message>
        <source>Quick summary</source>
        <translation>快速摘要</translation>
    </message>
    <message>
        <source>Can't generate graphical summary!</source>
        <translation>无法生成图形摘要！</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>确定要退出应用程序吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the analysis?</source>
        <translation>确定要退出分析吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to open new analysis file?</source>
        <translation>确定要打开新的分析文件吗？</translation>
    </message>
    <message>
        <source>Opening new file will close opened window.</source>
        <translation>打开新文件将关闭已打开的窗口。</translation>
    </message>
    <message>
        <source>Are you sure you want to open analysis?</source>
        <translation>确定要打开分析吗？</translation>
    </message>
    <message>
        <source>Opening analysis will close opened window.</source>
        <translation>打开分析将关闭已打开的窗口。</translation>
    </message>
    <message>
        <source>Unable to import data.&lt;br&gt;</source>
        <translation>无法导入数据。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Norm settings are missing for measurement point(s) %1.</source>
        <translation>测量点 %1 缺少标准设置。</translation>
    </message>
    <message>
        <source>&lt;br&gt;New analyzer settings must be sent before starting registration.</source>
        <translation>&lt;br&gt;开始记录前必须发送新的分析仪设置。</translation>
    </message>
    <message>
        <source>Norm settings error</source>
        <translation>标准设置错误</translation>
    </message>
    <message>
        <source>Error! Not enough space left on the hard drive.</source>
        <translation>错误！硬盘剩余空间不足。</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Select the type of data:</source>
        <translation>选择数据类型:</translation>
    </message>
    <message>
        <source>Error! SD card is missing or damaged.</source>
        <translation>错误！SD 卡缺失或损坏。</translation>
    </message>
    <message>
        <source>Report is being generated. Please wait for completion of the generation or abort it.</source>
        <translation>正在生成报告。请等待生成完成或中止生成。</translation>
    </message>
    <message>
        <source> already exists. Do you want to replace it?</source>
        <translation> 已存在。是否替换？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Analyzer needs to be updated to newer version in order to present requested window</source>
        <translation>需要将分析仪更新到较新版本才能显示所请求的窗口</translation>
    </message>
    <message>
        <source>Analyzer needs update</source>
        <translation>分析仪需要更新</translation>
    </message>
    <message>
        <source>Do you really want to exit recording settings wizard?</source>
        <translation>确定要退出记录设置向导吗？</translation>
    </message>
    <message>
        <source>All changes will be lost!</source>
        <translation>所有更改都将丢失！</translation>
    </message>
    <message>
        <source>Chosen configuration requires newer version of analyzer firmware.</source>
        <translation>所选配置需要较新版本的分析仪固件。</translation>
    </message>
    <message>
        <source>Meter needs to be updated.</source>
        <translation>仪表需要更新。</translation>
    </message>
    <message>
        <source>Invalid measurement point configuration</source>
        <translation>测量点配置无效</translation>
    </message>
    <message>
        <source>Passwords are not equal!</source>
        <translation>两次输入的密码不一致！</translation>
    </message>
    <message>
        <source>Password is too short!</source>
        <translation>密码太短！</translation>
    </message>
    <message>
        <source>It should be at least 8 characters long.</source>
        <translation>长度至少应为 8 个字符。</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>密码太长！</translation>
    </message>
    <message>
        <source>It should be at most 63 characters long.</source>
        <translation>长度最多为 63 个字符。</translation>
    </message>
    <message>
        <source>SSID is too short!</source>
        <translation>SSID 太短！</translation>
    </message>
    <message>
        <source>It should be at least 1 characters long.</source>
        <translation>长度至少应为 1 个字符。</translation>
    </message>
    <message>
        <source>SSID is too long!</source>
        <translation>SSID 太长！</translation>
    </message>
    <message>
        <source>It should be at most 32 characters long.</source>
        <translation>长度最多为 32 个字符。</translation>
    </message>
    <message>
        <source>Current analyzer firmware version does not support WiFi Access Point mode.</source>
        <translation>当前分析仪固件版本不支持 WiFi 接入点模式。</translation>
    </message>
    <message>
        <source>Analyzer needs to be updated to newer version in order to use full functionality.</source>
        <translation>需要将分析仪更新到较新版本才能使用全部功能。</translation>
    </message>
    <message>
        <source>Cannot start recording. Auto probes detection failed. Please check probes connection.</source>
        <translation>无法开始记录。探头自动识别失败。请检查探头连接。</translation>
    </message>
    <message>
        <source>Auto probes detection failed</source>
        <translation>探头自动识别失败</translation>
    </message>
    <message>
        <source>Problem with erasing data.</source>
        <translation>删除数据时出现问题。</translation>
    </message>
    <message>
        <source>Please try again or make data backup and manually erase analyzer memory from menu Analyzer -&gt; Data Removal.</source>
        <translation>请重试，或备份数据后通过菜单“分析仪 -&gt; 数据删除”手动清除分析仪存储器。</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <source>Configuration sent</source>
        <translation>配置已发送</translation>
    </message>
    <message>
        <source>Configuration succesfully sent to the analyzer.</source>
        <translation>配置已成功发送到分析仪。</translation>
    </message>
    <message>
        <source>Do you wish to start recording?</source>
        <translation>是否开始记录？</translation>
    </message>
    <message>
        <source>Firmware %1 or later is needed.</source>
        <translation>需要固件 %1 或更高版本。</translation>
    </message>
    <message>
        <source>Date and time set failure.</source>
        <translation>日期和时间设置失败。</translation>
    </message>
    <message>
        <source>The analyzer divides its whole memory card between the measurement points.</source>
        <translation>分析仪将整个存储卡分配给各测量点。</translation>
    </message>
    <message>
        <source>Give the free part of the card to a measurement point before sending the settings.</source>
        <translation>发送设置前，请将存储卡的空闲部分分配给某个测量点。</translation>
    </message>
    <message>
        <source>No data selected.</source>
        <translation>未选择数据。</translation>
    </message>
    <message>
        <source>Select the data of a measurement point on the time line first.</source>
        <translation>请先在时间轴上选择某个测量点的数据。</translation>
    </message>
    <message>
        <source>The analysis file was imported by another version of the program and cannot be read by this one. Please import the recording again.</source>
        <translation>该分析文件由其他版本的程序导入，本版本无法读取。请重新导入该记录。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Saving error!&lt;/b&gt;</source>
        <translation>&lt;b&gt;保存错误！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The list of registered analyzers could not be saved, so the changed reminders would be lost. Check that the program's user folder can be written, then confirm again.</source>
        <translation>无法保存已登记分析仪列表，更改的提醒将会丢失。请检查程序的用户文件夹是否可写，然后再次确认。</translation>
    </message>
    <message>
        <source>Certificate of calibration</source>
        <translation>校准证书</translation>
    </message>
    <message>
        <source>The file %1 could not be read, so the program goes on with its defaults.</source>
        <translation>无法读取文件 %1，程序将使用默认设置继续运行。</translation>
    </message>
    <message>
        <source>Its content is kept, unchanged, in %1.</source>
        <translation>其内容已原样保存在 %1 中。</translation>
    </message>
    <message>
        <source>It could not be kept aside either, so the program does not write over it.</source>
        <translation>也无法保存该文件的副本，因此程序不会覆盖该文件。</translation>
    </message>
    <message>
        <source>The file %1 could not be opened.</source>
        <translation>无法打开文件 %1。</translation>
    </message>
    <message>
        <source>It does not exist, cannot be read or is no file that the program opens.</source>
        <translation>该文件不存在、无法读取，或不是本程序能打开的文件。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CagFileDialogFactory</name>
    <message>
        <source>Settings files (*.settings)</source>
        <translation>设置文件 (*.settings)</translation>
    </message>
    <message>
        <source>Analysis files (*.analysis)</source>
        <translation>分析文件 (*.analysis)</translation>
    </message>
    <message>
        <source>Configuration files (*.config)</source>
        <translation>配置文件 (*.config)</translation>
    </message>
    <message>
        <source>Image files (*.png)</source>
        <translation>图像文件 (*.png)</translation>
    </message>
    <message>
        <source>Image files (*.jpeg *.jpg)</source>
        <translation>图像文件 (*.jpeg *.jpg)</translation>
    </message>
    <message>
        <source>Image files (*.bmp)</source>
        <translation>图像文件 (*.bmp)</translation>
    </message>
    <message>
        <source>Image files (*.xpm)</source>
        <translation>图像文件 (*.xpm)</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Html files (*.html)</source>
        <translation>HTML 文件 (*.html)</translation>
    </message>
    <message>
        <source>Csv files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>PQDIF Files (*.pqd)</source>
        <translation>PQDIF 文件 (*.pqd)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Any files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Vantrel files (%1)</source>
        <translation>Vantrel 文件 (%1)</translation>
    </message>
    <message>
        <source>%1 files (*.%2)</source>
        <translation>%1 文件 (*.%2)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CagSimulatorsAdding</name>
    <message>
        <source>Simulator</source>
        <translation>模拟器</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CalR26AnalyzerStatus</name>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Mains</source>
        <translation>市电</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>%1% (%2%3)</source>
        <translation>%1% (%2%3)</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Charging paused</source>
        <translation>充电已暂停</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>正在充电</translation>
    </message>
    <message>
        <source>Precharging</source>
        <translation>预充电</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CalR35AnalyzerStatus</name>
    <message>
        <source>Unknown state</source>
        <translation>未知状态</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>记录已停止</translation>
    </message>
    <message>
        <source>Logging in progress</source>
        <translation>正在记录</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式化</translation>
    </message>
    <message>
        <source>No memory card</source>
        <translation>无存储卡</translation>
    </message>
    <message>
        <source>memory card failure</source>
        <translation>存储卡故障</translation>
    </message>
    <message>
        <source>Waiting for PIN</source>
        <translation>等待输入 PIN</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>正在更新</translation>
    </message>
    <message>
        <source>AntiTheft Mode</source>
        <translation>防盗模式</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Mains</source>
        <translation>市电</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>%1% (%2%3)</source>
        <translation>%1% (%2%3)</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Charging paused</source>
        <translation>充电已暂停</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>正在充电</translation>
    </message>
    <message>
        <source>Precharging</source>
        <translation>预充电</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdaAbout</name>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdaImportProgress</name>
    <message>
        <source>Importing data</source>
        <translation>正在导入数据</translation>
    </message>
    <message>
        <source>Received:</source>
        <translation>已接收:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度:</translation>
    </message>
    <message>
        <source>Estimated time:</source>
        <translation>预计时间:</translation>
    </message>
    <message>
        <source>Switching communication mode ...</source>
        <translation>正在切换通信模式 ...</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbAddNew</name>
    <message>
        <source>Analyzer database</source>
        <translation>分析仪数据库</translation>
    </message>
    <message>
        <source>New analyzer description:</source>
        <translation>新分析仪说明:</translation>
    </message>
    <message>
        <source>Analyzer type:</source>
        <translation>分析仪类型:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>序列号:</translation>
    </message>
    <message>
        <source>Date of calibration:</source>
        <translation>校准日期:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>备注:</translation>
    </message>
    <message>
        <source>Auto PIN</source>
        <translation>自动 PIN</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Change PIN code</source>
        <translation>更改 PIN 码</translation>
    </message>
    <message>
        <source>Change GSM settings</source>
        <translation>更改 GSM 设置</translation>
    </message>
    <message>
        <source>Change WiFi settings</source>
        <translation>更改 WiFi 设置</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbDevicePin</name>
    <message>
        <source>New PIN code</source>
        <translation>新 PIN 码</translation>
    </message>
    <message>
        <source>Confirm PIN code</source>
        <translation>确认 PIN 码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Change device  PIN code</source>
        <translation>更改设备 PIN 码</translation>
    </message>
    <message>
        <source>(offline)</source>
        <translation>（离线）</translation>
    </message>
    <message>
        <source>PINs are not the same.</source>
        <translation>两次输入的 PIN 不一致。</translation>
    </message>
    <message>
        <source>Invalid PIN format</source>
        <translation>PIN 格式无效</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbEdit</name>
    <message>
        <source>Analyzer database</source>
        <translation>分析仪数据库</translation>
    </message>
    <message>
        <source>Edit analyzer description:</source>
        <translation>编辑分析仪说明:</translation>
    </message>
    <message>
        <source>Analyzer type:</source>
        <translation>分析仪类型:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>序列号:</translation>
    </message>
    <message>
        <source>Date of calibration:</source>
        <translation>校准日期:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>说明:</translation>
    </message>
    <message>
        <source>Expiration reminder</source>
        <translation>到期提醒</translation>
    </message>
    <message>
        <source>AutoPIN</source>
        <translation>自动 PIN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Change PIN code</source>
        <translation>更改 PIN 码</translation>
    </message>
    <message>
        <source>Change GSM settings</source>
        <translation>更改 GSM 设置</translation>
    </message>
    <message>
        <source>Change WiFi settings</source>
        <translation>更改 WiFi 设置</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbGsmPin</name>
    <message>
        <source>Change GSM PIN code</source>
        <translation>更改 GSM PIN 码</translation>
    </message>
    <message>
        <source>Old PIN code:</source>
        <translation>旧 PIN 码:</translation>
    </message>
    <message>
        <source>New PIN code</source>
        <translation>新 PIN 码</translation>
    </message>
    <message>
        <source>Confirm PIN code</source>
        <translation>确认 PIN 码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbGsmSettings</name>
    <message>
        <source>IPv4:</source>
        <translation>IPv4:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口:</translation>
    </message>
    <message>
        <source>APN:</source>
        <translation>APN:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>用户名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>Change GSM PIN</source>
        <translation>更改 GSM PIN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>GSM settings</source>
        <translation>GSM 设置</translation>
    </message>
    <message>
        <source>(offline)</source>
        <translation>（离线）</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbRegisteredDevicesTableModel</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>分析仪类型</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Date of calibration</source>
        <translation>校准日期</translation>
    </message>
    <message>
        <source>Auto PIN?</source>
        <translation>自动 PIN？</translation>
    </message>
    <message>
        <source>SIM Active?</source>
        <translation>SIM 卡已激活？</translation>
    </message>
    <message>
        <source>GSM IP Address</source>
        <translation>GSM IP 地址</translation>
    </message>
    <message>
        <source>WiFi IP Address</source>
        <translation>WiFi IP 地址</translation>
    </message>
    <message>
        <source>Expiration reminder</source>
        <translation>到期提醒</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbRemove</name>
    <message>
        <source>Analyzer database</source>
        <translation>分析仪数据库</translation>
    </message>
    <message>
        <source>Remove analyzer:</source>
        <translation>删除分析仪:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Are you sure you want to remove analyzer</source>
        <translation>确定要从应用程序数据库中删除分析仪</translation>
    </message>
    <message>
        <source>from application database?</source>
        <translation>吗？</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbSimCardPinEnter</name>
    <message>
        <source>Enter SIM Card PIN</source>
        <translation>输入 SIM 卡 PIN</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbSimCardUnlock</name>
    <message>
        <source>Unlock SIM Card</source>
        <translation>解锁 SIM 卡</translation>
    </message>
    <message>
        <source>PUK:</source>
        <translation>PUK:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbWiFiSettings</name>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WiFi network SSID to which the analyzer will be connected</source>
        <translation>分析仪将连接的 WiFi 网络的 SSID</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>密钥</translation>
    </message>
    <message>
        <source>WiFi network password to which the analyzer will be connected</source>
        <translation>分析仪将连接的 WiFi 网络的密码</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Automatic (DHCP)</source>
        <translation>自动 (DHCP)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Net Mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Analyzer's IP to which Vantrel will try connect</source>
        <translation>Vantrel 将尝试连接的分析仪 IP</translation>
    </message>
    <message>
        <source>External IP Address</source>
        <translation>外部 IP 地址</translation>
    </message>
    <message>
        <source>External Port</source>
        <translation>外部端口</translation>
    </message>
    <message>
        <source>WiFi settings</source>
        <translation>WiFi 设置</translation>
    </message>
    <message>
        <source>(offline)</source>
        <translation>（离线）</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcAccessDenied</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Failure to connect to analyzer. Incorrect PIN code.</source>
        <translation>无法连接到分析仪。PIN 码不正确。</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>注意！</translation>
    </message>
    <message>
        <source>Communication with the analyzer will be locked for 10 minutes after three failed attempts to authorize.</source>
        <translation>授权连续失败三次后，与分析仪的通信将被锁定 10 分钟。</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcConnection</name>
    <message>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcDeviceLocked</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Analyzer locked due to too many invalid PIN attempts.</source>
        <translation>PIN 输入错误次数过多，分析仪已锁定。</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcEnterPin</name>
    <message>
        <source>Please enter PIN:</source>
        <translation>请输入 PIN:</translation>
    </message>
    <message>
        <source>Store PIN in database</source>
        <translation>在数据库中保存 PIN</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcEstablishmentProgress</name>
    <message>
        <source>Setting up connection...</source>
        <translation>正在建立连接...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcScanList</name>
    <message>
        <source>USB connection</source>
        <translation>USB 连接</translation>
    </message>
    <message>
        <source>Wireless connection</source>
        <translation>无线连接</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation>串行连接</translation>
    </message>
    <message>
        <source>GSM connection</source>
        <translation>GSM 连接</translation>
    </message>
    <message>
        <source>WiFi connection</source>
        <translation>WiFi 连接</translation>
    </message>
    <message>
        <source>Memory card connection</source>
        <translation>存储卡连接</translation>
    </message>
    <message>
        <source>Undefined connection</source>
        <translation>未定义的连接</translation>
    </message>
    <message>
        <source>Available analyzers:</source>
        <translation>可用的分析仪:</translation>
    </message>
    <message>
        <source>Searching for analyzers...</source>
        <translation>正在搜索分析仪...</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>重新搜索</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 [S/N: %2]%3 - %4</source>
        <translation>%1 [S/N: %2]%3 - %4</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcStateError</name>
    <message>
        <source>Detected card doesn't comply with performance requirements or card is broken. Please insert valid card.</source>
        <translation>检测到的存储卡不满足性能要求或已损坏。请插入有效的存储卡。</translation>
    </message>
    <message>
        <source>Detected card needs to be formatted. Please complete card formatting procedure first.</source>
        <translation>检测到的存储卡需要格式化。请先完成存储卡格式化。</translation>
    </message>
    <message>
        <source>No card detected. Please insert a valid card.</source>
        <translation>未检测到存储卡。请插入有效的存储卡。</translation>
    </message>
    <message>
        <source>Detected card comes from another analyzer. Please enter a valid PIN.</source>
        <translation>检测到的存储卡来自另一台分析仪。请输入有效的 PIN。</translation>
    </message>
    <message>
        <source>Analyzer firmware update procedure detected. Please complete update procedure first.</source>
        <translation>检测到分析仪固件更新过程。请先完成更新。</translation>
    </message>
    <message>
        <source>Analyzer currently connected to PC.</source>
        <translation>分析仪当前已连接到 PC。</translation>
    </message>
    <message>
        <source>Invalid analyzer state.</source>
        <translation>分析仪状态无效。</translation>
    </message>
    <message>
        <source>Invalid argument.</source>
        <translation>参数无效。</translation>
    </message>
    <message>
        <source>Unable to establish connection with analyzer.</source>
        <translation>无法与分析仪建立连接。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcStatusOk</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Connection established</source>
        <translation>已建立连接</translation>
    </message>
    <message>
        <source>Firmware version: </source>
        <translation>固件版本: </translation>
    </message>
    <message>
        <source>Hardware version: </source>
        <translation>硬件版本: </translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>S/N:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeAvailable</name>
    <message>
        <source>Firmware upgrade available</source>
        <translation>有可用的固件升级</translation>
    </message>
    <message>
        <source>NOTE: Analyzer's card will be formatted (all data will be removed).&lt;br/&gt;&lt;br/&gt;Before updating firmware all data should be saved. Upon completing the upgrade, and before initiating the data recording process, settings should be redone. This will help avoiding discrepancies in recorded data.</source>
        <translation>注意：分析仪的存储卡将被格式化（所有数据都将被删除）。&lt;br/&gt;&lt;br/&gt;更新固件前应保存所有数据。升级完成后、开始记录数据之前，应重新进行设置。这有助于避免记录数据出现偏差。</translation>
    </message>
    <message>
        <source>Do you want to upgrade analyzer's firmware to the latest version?</source>
        <translation>是否将分析仪固件升级到最新版本？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Firmwares changelog</source>
        <translation>固件更新日志</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeFailure</name>
    <message>
        <source>Failure to upgrade analyzer firmware.</source>
        <translation>分析仪固件升级失败。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeProgress</name>
    <message>
        <source>Analyzer firmware upgrade progress:</source>
        <translation>分析仪固件升级进度:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeSuccess</name>
    <message>
        <source>Analyzer firmware upgraded successfully.</source>
        <translation>分析仪固件升级成功。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdeCloseToExpire</name>
    <message>
        <source>The following analyzers will expire soon:</source>
        <translation>以下分析仪的校准即将到期:</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>分析仪类型</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>校准日期</translation>
    </message>
    <message>
        <source>Expiry date</source>
        <translation>到期日期</translation>
    </message>
    <message>
        <source>Remind next time</source>
        <translation>下次提醒</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdeMain</name>
    <message>
        <source>Certificate of calibration</source>
        <translation>校准证书</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdeOutOfDate</name>
    <message>
        <source>The following analyzers are out of date:</source>
        <translation>以下分析仪的校准已过期:</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>分析仪类型</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>校准日期</translation>
    </message>
    <message>
        <source>Expiry date</source>
        <translation>到期日期</translation>
    </message>
    <message>
        <source>Remind next time</source>
        <translation>下次提醒</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfActiveMedia</name>
    <message>
        <source>Active media</source>
        <translation>当前连接介质</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>TCP/IP over GSM</source>
        <translation>基于 GSM 的 TCP/IP</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfAnalysisColorTable1Phase</name>
    <message>
        <source>Phase 1</source>
        <translation>L1 相</translation>
    </message>
    <message>
        <source>short_minimum</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>瞬时</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>更改
全部
颜色</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfAnalysisColorTable4Phase</name>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Phase 1</source>
        <translation>L1 相</translation>
    </message>
    <message>
        <source>Phase 2</source>
        <translation>L2 相</translation>
    </message>
    <message>
        <source>Phase 3</source>
        <translation>L3 相</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>short_minimum</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>瞬时</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>更改
全部
颜色</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfAnalysisColorTableAsymmetry</name>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>short_minimum</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>瞬时</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>更改
全部
颜色</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfAnalysisColorTableEnergy</name>
    <message>
        <source>Phase 1</source>
        <translation>L1 相</translation>
    </message>
    <message>
        <source>Phase 2</source>
        <translation>L2 相</translation>
    </message>
    <message>
        <source>Phase 3</source>
        <translation>L3 相</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>更改
全部
颜色</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfAnalyzer</name>
    <message>
        <source>Analyzer</source>
        <translation>分析仪</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfApplication</name>
    <message>
        <source>Application</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Display settings</source>
        <translation>显示设置</translation>
    </message>
    <message>
        <source>Updates settings</source>
        <translation>更新设置</translation>
    </message>
    <message>
        <source>Default analyzer type:</source>
        <translation>默认分析仪类型:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDeviceAdd</name>
    <message>
        <source>Add device to the filter</source>
        <translation>向过滤器添加设备</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>设备:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>选择设备</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDeviceEdit</name>
    <message>
        <source>Edit device within the filter</source>
        <translation>编辑过滤器中的设备</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>设备:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>选择设备</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDeviceRemove</name>
    <message>
        <source>Remove device from the filter</source>
        <translation>从过滤器中删除设备</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>设备:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDisplay</name>
    <message>
        <source>Display mode</source>
        <translation>显示模式</translation>
    </message>
    <message>
        <source>Open in fullscreen mode</source>
        <translation>以全屏模式打开</translation>
    </message>
    <message>
        <source>Show text under icons on toolbar</source>
        <translation>在工具栏图标下方显示文字</translation>
    </message>
    <message>
        <source>Show start window during startup</source>
        <translation>启动时显示开始窗口</translation>
    </message>
    <message>
        <source>Show recording settings mode window</source>
        <translation>显示记录设置模式窗口</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfEnergyCostCalculatorMultiZone</name>
    <message>
        <source>Billing zone I</source>
        <translation>计费时段 I</translation>
    </message>
    <message>
        <source>Billing zone II</source>
        <translation>计费时段 II</translation>
    </message>
    <message>
        <source>Billing zone III</source>
        <translation>计费时段 III</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfImport</name>
    <message>
        <source>Excluded devices</source>
        <translation>排除的设备</translation>
    </message>
    <message>
        <source>CBEMA settings</source>
        <translation>CBEMA 设置</translation>
    </message>
    <message>
        <source>ANSI settings</source>
        <translation>ANSI 设置</translation>
    </message>
    <message>
        <source>Data analysis time settings</source>
        <translation>数据分析时间设置</translation>
    </message>
    <message>
        <source>Energy tariffs settings</source>
        <translation>电价设置</translation>
    </message>
    <message>
        <source>Single-zone rate</source>
        <translation>单一费率</translation>
    </message>
    <message>
        <source>Multi-zone rates</source>
        <translation>多时段费率</translation>
    </message>
    <message>
        <source>Annual rates</source>
        <translation>年度费率</translation>
    </message>
    <message>
        <source>Data analysis settings</source>
        <translation>数据分析设置</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfImportExclude</name>
    <message>
        <source>Exclude following devices:</source>
        <translation>排除以下设备:</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfImportTimeSettings</name>
    <message>
        <source>Display data analysis time according to</source>
        <translation>数据分析时间显示依据</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>本地时间</translation>
    </message>
    <message>
        <source>UTC time</source>
        <translation>UTC 时间</translation>
    </message>
    <message>
        <source>Note: Changing time setting will appear after loading analysis data.</source>
        <translation>注意：更改的时间设置将在加载分析数据后生效。</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfLanguage</name>
    <message>
        <source>Default language</source>
        <translation>默认语言</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>系统默认</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMedia</name>
    <message>
        <source>Connection settings</source>
        <translation>连接设置</translation>
    </message>
    <message>
        <source>Active media</source>
        <translation>当前连接介质</translation>
    </message>
    <message>
        <source>Serial port settings</source>
        <translation>串口设置</translation>
    </message>
    <message>
        <source>TCP/IP over GSM</source>
        <translation>基于 GSM 的 TCP/IP</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaSerial</name>
    <message>
        <source>Ports to scan:</source>
        <translation>要扫描的端口:</translation>
    </message>
    <message>
        <source>Update port list</source>
        <translation>更新端口列表</translation>
    </message>
    <message>
        <source>Baudrates:</source>
        <translation>波特率:</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>停止位:</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>流控制:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>校验:</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Detection:</source>
        <translation>检测:</translation>
    </message>
    <message>
        <source>Do not check other
settings than the last saved</source>
        <translation>仅检查上次保存的
设置</translation>
    </message>
    <message>
        <source>Abandon the saved settings</source>
        <translation>放弃已保存的设置</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprs</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Defined TCP/IP addresses:</source>
        <translation>已定义的 TCP/IP 地址:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 地址:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口:</translation>
    </message>
    <message>
        <source>Object Name:</source>
        <translation>对象名称:</translation>
    </message>
    <message>
        <source>Scan Status:</source>
        <translation>扫描状态:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprsAdd</name>
    <message>
        <source>Add IP address to GPS modem</source>
        <translation>向 GPS 调制解调器添加 IP 地址</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>IPv4:</source>
        <translation>IPv4:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprsEdit</name>
    <message>
        <source>Edit IP address to GPS modem</source>
        <translation>编辑 GPS 调制解调器的 IP 地址</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>IPv4:</source>
        <translation>IPv4:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprsRemove</name>
    <message>
        <source>Remove IP address to GPS modem</source>
        <translation>删除 GPS 调制解调器的 IP 地址</translation>
    </message>
    <message>
        <source>IPv4:</source>
        <translation>IPv4:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfReport</name>
    <message>
        <source>Additional report data</source>
        <translation>附加报告数据</translation>
    </message>
    <message>
        <source>CSV settings</source>
        <translation>CSV 设置</translation>
    </message>
    <message>
        <source>Report settings</source>
        <translation>报告设置</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfUpdates</name>
    <message>
        <source>Check online updates</source>
        <translation>检查在线更新</translation>
    </message>
    <message>
        <source>Check firmware updates while connecting</source>
        <translation>连接时检查固件更新</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15Cdg</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>屏幕截图</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdqAnalysis</name>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>关闭且不保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Analysis has been modified. Save changes?</source>
        <translation>分析已修改。是否保存更改？</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdqSettings</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>关闭且不保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Settings have been modified. Save changes?</source>
        <translation>设置已修改。是否保存更改？</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrForm</name>
    <message>
        <source>Report number:</source>
        <translation>报告编号:</translation>
    </message>
    <message>
        <source>Headline of report:</source>
        <translation>报告标题:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Application number:</source>
        <translation>申请编号:</translation>
    </message>
    <message>
        <source>For Measurement Protocol No.:</source>
        <translation>测量记录编号:</translation>
    </message>
    <message>
        <source>Permissible errors:</source>
        <translation>允许误差:</translation>
    </message>
    <message>
        <source>Analyzer class</source>
        <translation>分析仪等级</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Company logo:</source>
        <translation>公司徽标:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrGenerateRaportMicroinstallation</name>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>3-phases</source>
        <translation>三相</translation>
    </message>
    <message>
        <source>P &gt; 0</source>
        <translation>P &gt; 0</translation>
    </message>
    <message>
        <source>P = 0</source>
        <translation>P = 0</translation>
    </message>
    <message>
        <source>P &lt; 0</source>
        <translation>P &lt; 0</translation>
    </message>
    <message>
        <source>Power consumption: P &gt; 0</source>
        <translation>功率消耗：P &gt; 0</translation>
    </message>
    <message>
        <source>Power generation: P &lt; 0</source>
        <translation>功率发电：P &lt; 0</translation>
    </message>
    <message>
        <source>%Pn</source>
        <translation>%Pn</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Pn</source>
        <translation>Pn</translation>
    </message>
    <message>
        <source>Pmax</source>
        <translation>Pmax</translation>
    </message>
    <message>
        <source>kW (1-p)</source>
        <translation>kW（单相）</translation>
    </message>
    <message>
        <source>kW (3-p)</source>
        <translation>kW（三相）</translation>
    </message>
    <message>
        <source>Inverter (cosφ = 1)</source>
        <translation>逆变器 (cosφ = 1)</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Insensitivity threshold</source>
        <translation>不灵敏阈值</translation>
    </message>
    <message>
        <source>Power insensitivity 
threshold P = 0</source>
        <translation>功率不灵敏
阈值 P = 0</translation>
    </message>
    <message>
        <source>Power and phase</source>
        <translation>功率和相</translation>
    </message>
    <message>
        <source>Pmax = Pn</source>
        <translation>Pmax = Pn</translation>
    </message>
    <message>
        <source>Pmax &gt; Pn</source>
        <translation>Pmax &gt; Pn</translation>
    </message>
    <message>
        <source>Power inverter value is missing!</source>
        <translation>缺少逆变器功率值！</translation>
    </message>
    <message>
        <source>Conversion error!</source>
        <translation>转换错误！</translation>
    </message>
    <message>
        <source>Correct power inverter value must be between 0.01 and 100 kW.</source>
        <translation>正确的逆变器功率值必须在 0.01 到 100 kW 之间。</translation>
    </message>
    <message>
        <source>Power insensitivity threshold value is missing!</source>
        <translation>缺少功率不灵敏阈值！</translation>
    </message>
    <message>
        <source>Power insensitivity threshold value</source>
        <translation>功率不灵敏阈值</translation>
    </message>
    <message>
        <source>is above allowed threshold value of 100%!</source>
        <translation>超出允许阈值 100%！</translation>
    </message>
    <message>
        <source>is bigger than power inverter value!</source>
        <translation>大于逆变器功率值！</translation>
    </message>
    <message>
        <source>must be bigger than 0.</source>
        <translation>必须大于 0。</translation>
    </message>
    <message>
        <source>is under limit</source>
        <translation>低于限值</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrReportAdditionalData</name>
    <message>
        <source>Additional report data</source>
        <translation>附加报告数据</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Ctrl+Enter</source>
        <translation>Ctrl+Enter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrSettingsCsv</name>
    <message>
        <source>Comma</source>
        <translation>逗号</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>分号</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>制表符</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Split file</source>
        <translation>拆分文件</translation>
    </message>
    <message>
        <source>Rows per file:</source>
        <translation>每个文件的行数:</translation>
    </message>
    <message>
        <source>Columns per file:</source>
        <translation>每个文件的列数:</translation>
    </message>
    <message>
        <source>Separator options</source>
        <translation>分隔符选项</translation>
    </message>
    <message>
        <source>Text delimiter:</source>
        <translation>文本定界符:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrStandardChoice</name>
    <message>
        <source>for 25 harmonics</source>
        <translation>25 次谐波</translation>
    </message>
    <message>
        <source>for 40 harmonics</source>
        <translation>40 次谐波</translation>
    </message>
    <message>
        <source>Include U L-L</source>
        <translation>包括 U L-L</translation>
    </message>
    <message>
        <source>Exclude U L-L</source>
        <translation>不包括 U L-L</translation>
    </message>
    <message>
        <source>Only 95% time for Un</source>
        <translation>Un 仅 95% 时间</translation>
    </message>
    <message>
        <source>95% and 100% time for Un</source>
        <translation>Un 95% 和 100% 时间</translation>
    </message>
    <message>
        <source>Show tan(φ)</source>
        <translation>显示 tan(φ)</translation>
    </message>
    <message>
        <source>Hide tan(φ)</source>
        <translation>隐藏 tan(φ)</translation>
    </message>
    <message>
        <source>Include RVC</source>
        <translation>包括 RVC</translation>
    </message>
    <message>
        <source>Exclude RVC</source>
        <translation>不包括 RVC</translation>
    </message>
    <message>
        <source>Show MIN/MAX</source>
        <translation>显示最小/最大</translation>
    </message>
    <message>
        <source>Hide MIN/MAX</source>
        <translation>隐藏最小/最大</translation>
    </message>
    <message>
        <source>Show events</source>
        <translation>显示事件</translation>
    </message>
    <message>
        <source>Hide events</source>
        <translation>隐藏事件</translation>
    </message>
    <message>
        <source>According to recorded standard (recommended)</source>
        <translation>按记录时的标准（推荐）</translation>
    </message>
    <message>
        <source>According to standard:</source>
        <translation>按标准:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Flagged (interruptions)</source>
        <translation>已标记（中断）</translation>
    </message>
    <message>
        <source>Flagged (swells, dips, interruptions)</source>
        <translation>已标记（暂升、暂降、中断）</translation>
    </message>
    <message>
        <source>Synchronous connection</source>
        <translation>同步连接</translation>
    </message>
    <message>
        <source>No synchronous connection</source>
        <translation>非同步连接</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Device nominal current (DNC)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;设备额定电流 (DNC)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Circuit breaker rating (CBR)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;断路器额定值 (CBR)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Standard preview</source>
        <translation>标准预览</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Report parameters</source>
        <translation>报告参数</translation>
    </message>
    <message>
        <source>HVDC</source>
        <translation>HVDC</translation>
    </message>
    <message>
        <source>Isc value</source>
        <translation>Isc 值</translation>
    </message>
    <message>
        <source>Exclude data</source>
        <translation>排除数据</translation>
    </message>
    <message>
        <source>Generate report</source>
        <translation>生成报告</translation>
    </message>
    <message>
        <source>Mains type</source>
        <translation>电网类型</translation>
    </message>
    <message>
        <source>NEC220.87 Parameters</source>
        <translation>NEC220.87 参数</translation>
    </message>
    <message>
        <source>TDD settings</source>
        <translation>TDD 设置</translation>
    </message>
    <message>
        <source>Report according to standard</source>
        <translation>按标准生成报告</translation>
    </message>
    <message>
        <source>Auto (%1) A</source>
        <translation>自动 (%1) A</translation>
    </message>
    <message>
        <source>No standard is selected!</source>
        <translation>未选择标准！</translation>
    </message>
    <message>
        <source>Please select any available option in power and phase section!</source>
        <translation>请在“功率和相”部分选择任一可用选项！</translation>
    </message>
    <message>
        <source>This report requires recorded data according to %1 recommendation!</source>
        <translation>此报告需要按 %1 建议记录的数据！</translation>
    </message>
    <message>
        <source>“Micro-installations up to 50 kW”</source>
        <translation>“50 kW 及以下微型装置”</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegByteSizeFormatter</name>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>PB</translation>
    </message>
    <message>
        <source>EB</source>
        <translation>EB</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegControlSignalsFormater</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Average (and 3s)</source>
        <translation>平均值（及 3 s）</translation>
    </message>
    <message>
        <source>???</source>
        <translation>???</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegDateTimeFormater</name>
    <message>
        <source>[month/year]</source>
        <translation>[月/年]</translation>
    </message>
    <message>
        <source>[year-month]</source>
        <translation>[年-月]</translation>
    </message>
    <message>
        <source>[month/day]</source>
        <translation>[月/日]</translation>
    </message>
    <message>
        <source>[month-day]</source>
        <translation>[月-日]</translation>
    </message>
    <message>
        <source>[day hour]</source>
        <translation>[日 时]</translation>
    </message>
    <message>
        <source>[hour:minute]</source>
        <translation>[时:分]</translation>
    </message>
    <message>
        <source>[minute:second]</source>
        <translation>[分:秒]</translation>
    </message>
    <message>
        <source>[second.mSecond]</source>
        <translation>[秒.毫秒]</translation>
    </message>
    <message>
        <source>[second,mSecond]</source>
        <translation>[秒,毫秒]</translation>
    </message>
    <message>
        <source>[mSecond.uSecond]</source>
        <translation>[毫秒.微秒]</translation>
    </message>
    <message>
        <source>[mSecond,uSecond]</source>
        <translation>[毫秒,微秒]</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>MM/dd/yyyy hh:mm:ss</source>
        <translation>MM/dd/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>MM/dd</source>
        <translation>MM/dd</translation>
    </message>
    <message>
        <source>MM-dd</source>
        <translation>MM-dd</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>h:mm</source>
        <translation>h:mm</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegMainNamer</name>
    <message>
        <source>1-phase</source>
        <translation>单相</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>1-phase with N</source>
        <translation>单相带 N</translation>
    </message>
    <message>
        <source>Split-phase</source>
        <translation>分相</translation>
    </message>
    <message>
        <source>DC + M</source>
        <translation>DC + M</translation>
    </message>
    <message>
        <source>3-phase 4-wire</source>
        <translation>三相四线</translation>
    </message>
    <message>
        <source>3-phase 4-wire Wye</source>
        <translation>三相四线星形</translation>
    </message>
    <message>
        <source>3-phase 3-wire</source>
        <translation>三相三线</translation>
    </message>
    <message>
        <source>3-phase 3-wire Delta</source>
        <translation>三相三线三角形</translation>
    </message>
    <message>
        <source>3-phase 3-wire Wye</source>
        <translation>三相三线星形</translation>
    </message>
    <message>
        <source>2-elements</source>
        <translation>2 元件</translation>
    </message>
    <message>
        <source>3-phase 3-wire Delta (Aron)</source>
        <translation>三相三线三角形（Aron）</translation>
    </message>
    <message>
        <source>3-phase 3-wire Aron</source>
        <translation>三相三线（Aron）</translation>
    </message>
    <message>
        <source>3-phase 3-wire Wye (Aron)</source>
        <translation>三相三线星形（Aron）</translation>
    </message>
    <message>
        <source>2½ element (no V L2)</source>
        <translation>2½ 元件（无 U L2）</translation>
    </message>
    <message>
        <source>3-phase open delta</source>
        <translation>三相开口三角形</translation>
    </message>
    <message>
        <source>Transducers: 3-phase 4-wire</source>
        <translation>互感器：三相四线</translation>
    </message>
    <message>
        <source>Transducers: 3-phase 3-wire</source>
        <translation>互感器：三相三线</translation>
    </message>
    <message>
        <source>Transducers: 3-phase (2 PT's, 2-elements)</source>
        <translation>互感器：三相（2 个电压互感器，2 元件）</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegTransientsSamplingFrequencyFormater</name>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>0.5</source>
        <translation>0.5</translation>
    </message>
    <message>
        <source>0.1</source>
        <translation>0.1</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Transients charts</source>
        <translation>瞬态波形图</translation>
    </message>
    <message>
        <source>Transients charts (sampling frequency %1)</source>
        <translation>瞬态波形图（采样频率 %1）</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegValueTypeNamer</name>
    <message>
        <source>short_minimum</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>瞬时</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>CF U</source>
        <translation>CF U</translation>
    </message>
    <message>
        <source>CF I</source>
        <translation>CF I</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>QB</source>
        <translation>QB</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;B&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;B&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>PF</source>
        <translation>PF</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>EP+</source>
        <translation>EP+</translation>
    </message>
    <message>
        <source>EQ+</source>
        <translation>EQ+</translation>
    </message>
    <message>
        <source>ES</source>
        <translation>ES</translation>
    </message>
    <message>
        <source>U H</source>
        <translation>U H</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;H&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;H&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I H</source>
        <translation>I H</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;H&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;H&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>P H</source>
        <translation>P H</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;H&lt;/sub&gt;</source>
        <translation>P&lt;sub&gt;H&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Q H</source>
        <translation>Q H</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;H&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;H&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U DC</source>
        <translation>U DC</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;DC&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;DC&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I DC</source>
        <translation>I DC</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;DC&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;DC&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>U0/U1</source>
        <translation>U0/U1</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;0&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;0&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I0/I1</source>
        <translation>I0/I1</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;0&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;0&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Pst</source>
        <translation>Pst</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;st&lt;/sub&gt;</source>
        <translation>P&lt;sub&gt;st&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Plt</source>
        <translation>Plt</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;lt&lt;/sub&gt;</source>
        <translation>P&lt;sub&gt;lt&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U IH</source>
        <translation>U IH</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;IH&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;IH&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I IH</source>
        <translation>I IH</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;IH&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;IH&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>TID U</source>
        <translation>TID U</translation>
    </message>
    <message>
        <source>TID I</source>
        <translation>TID I</translation>
    </message>
    <message>
        <source>UR1</source>
        <translation>UR1</translation>
    </message>
    <message>
        <source>UR2</source>
        <translation>UR2</translation>
    </message>
    <message>
        <source>Transient</source>
        <translation>瞬态</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>L+</source>
        <translation>L+</translation>
    </message>
    <message>
        <source>C-</source>
        <translation>C-</translation>
    </message>
    <message>
        <source>L-</source>
        <translation>L-</translation>
    </message>
    <message>
        <source>C+</source>
        <translation>C+</translation>
    </message>
    <message>
        <source>EQ%1L+</source>
        <translation>EQ%1L+</translation>
    </message>
    <message>
        <source>EQ%1C-</source>
        <translation>EQ%1C-</translation>
    </message>
    <message>
        <source>EQ%1L-</source>
        <translation>EQ%1L-</translation>
    </message>
    <message>
        <source>EQ%1C+</source>
        <translation>EQ%1C+</translation>
    </message>
    <message>
        <source>TDD</source>
        <translation>TDD</translation>
    </message>
    <message>
        <source>P+</source>
        <translation>P+</translation>
    </message>
    <message>
        <source>P-</source>
        <translation>P-</translation>
    </message>
    <message>
        <source>Q1</source>
        <translation>Q1</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Sn</source>
        <translation>Sn</translation>
    </message>
    <message>
        <source>S&lt;sub&gt;N&lt;/sub&gt;</source>
        <translation>S&lt;sub&gt;N&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>CBR</source>
        <translation>CBR</translation>
    </message>
    <message>
        <source>80% - CBR</source>
        <translation>80% - CBR</translation>
    </message>
    <message>
        <source>MCL</source>
        <translation>MCL</translation>
    </message>
    <message>
        <source>125% - MCL</source>
        <translation>125% - MCL</translation>
    </message>
    <message>
        <source>EP-</source>
        <translation>EP-</translation>
    </message>
    <message>
        <source>EQ-</source>
        <translation>EQ-</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>跨度</translation>
    </message>
    <message>
        <source>TimeFlags</source>
        <translation>TimeFlags</translation>
    </message>
    <message>
        <source>CoefVoltage</source>
        <translation>CoefVoltage</translation>
    </message>
    <message>
        <source>CoefCurrent</source>
        <translation>CoefCurrent</translation>
    </message>
    <message>
        <source>Q%1</source>
        <translation>Q%1</translation>
    </message>
    <message>
        <source>U0</source>
        <translation>U0</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;0&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;0&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U1</source>
        <translation>U1</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U2</source>
        <translation>U2</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;2&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U2/U1</source>
        <translation>U2/U1</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I0</source>
        <translation>I0</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;0&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;0&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I1</source>
        <translation>I1</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I2</source>
        <translation>I2</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;2&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I2/I1</source>
        <translation>I2/I1</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>FlickerFlags</source>
        <translation>FlickerFlags</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>ev %1</source>
        <translation>ev %1</translation>
    </message>
    <message>
        <source>any</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>Polyphase Dip</source>
        <translation>多相暂降</translation>
    </message>
    <message>
        <source>Polyphase Swell</source>
        <translation>多相暂升</translation>
    </message>
    <message>
        <source>Polyphase Interruption</source>
        <translation>多相中断</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Polyphase RVC</source>
        <translation>多相 RVC</translation>
    </message>
    <message>
        <source>[%1]</source>
        <translation>[%1]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegrHorizontalScalePainter</name>
    <message>
        <source>MICRO_SECOND</source>
        <translation>µs</translation>
    </message>
    <message>
        <source>NANO_SECOND</source>
        <translation>ns</translation>
    </message>
    <message>
        <source>MILLI_SECOND</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>SECOND</source>
        <translation>s</translation>
    </message>
    <message>
        <source>MINUTE</source>
        <translation>min</translation>
    </message>
    <message>
        <source>HOUR</source>
        <translation>h</translation>
    </message>
    <message>
        <source>DAY</source>
        <translation>日</translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation>月</translation>
    </message>
    <message>
        <source>YEAR</source>
        <translation>年</translation>
    </message>
    <message>
        <source>[ns]</source>
        <translation>[ns]</translation>
    </message>
    <message>
        <source>[TRANSLATE_micro_s]</source>
        <translation>[µs]</translation>
    </message>
    <message>
        <source>[ms]</source>
        <translation>[ms]</translation>
    </message>
    <message>
        <source>[s]</source>
        <translation>[s]</translation>
    </message>
    <message>
        <source>[m]</source>
        <translation>[min]</translation>
    </message>
    <message>
        <source>[h]</source>
        <translation>[h]</translation>
    </message>
    <message>
        <source>[d]</source>
        <translation>[天]</translation>
    </message>
    <message>
        <source>[w]</source>
        <translation>[周]</translation>
    </message>
    <message>
        <source>[harmonic order]</source>
        <translation>[谐波次数]</translation>
    </message>
    <message>
        <source>[interharmonic order]</source>
        <translation>[间谐波次数]</translation>
    </message>
    <message>
        <source>[kHz]</source>
        <translation>[kHz]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegrLiveHarmonicsGraph</name>
    <message>
        <source>Limits U</source>
        <translation>电压限值</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegrLiveInterharmonicsGraph</name>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CewPlotSupport</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaAggregatedData</name>
    <message>
        <source>Flag &amp; time</source>
        <translation>标记和时间</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Oscillogram</source>
        <translation>示波图</translation>
    </message>
    <message>
        <source> S</source>
        <translation> S</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaAggregatedDataSummarize</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>short_minimum</source>
        <translation>最小</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaAggregatedDataTxt</name>
    <message>
        <source>Flags</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaEventData</name>
    <message>
        <source>Mark</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Polyph.</source>
        <translation>多相</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持续时间</translation>
    </message>
    <message>
        <source>Extremum</source>
        <translation>极值</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Umax</source>
        <translation>Umax</translation>
    </message>
    <message>
        <source>Uss</source>
        <translation>Uss</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaHistoryProjectionEvents</name>
    <message>
        <source>Current I</source>
        <translation>电流 I</translation>
    </message>
    <message>
        <source>Crest factor U</source>
        <translation>电压峰值因数</translation>
    </message>
    <message>
        <source>Crest factor I</source>
        <translation>电流峰值因数</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>频率 f</translation>
    </message>
    <message>
        <source>Power P</source>
        <translation>功率 P</translation>
    </message>
    <message>
        <source>Power Q&lt;sub&gt;B&lt;/sub&gt;</source>
        <translation>功率 Q&lt;sub&gt;B&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Power S</source>
        <translation>功率 S</translation>
    </message>
    <message>
        <source>Power D</source>
        <translation>功率 D</translation>
    </message>
    <message>
        <source>PF</source>
        <translation>PF</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Energy P</source>
        <translation>电能 P</translation>
    </message>
    <message>
        <source>Energy Q</source>
        <translation>电能 Q</translation>
    </message>
    <message>
        <source>Energy S</source>
        <translation>电能 S</translation>
    </message>
    <message>
        <source>Harmonics U</source>
        <translation>电压谐波</translation>
    </message>
    <message>
        <source>Harmonics I</source>
        <translation>电流谐波</translation>
    </message>
    <message>
        <source>Voltage DC</source>
        <translation>直流电压</translation>
    </message>
    <message>
        <source>Current DC</source>
        <translation>直流电流</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K 系数</translation>
    </message>
    <message>
        <source>Unbalance U</source>
        <translation>电压不平衡</translation>
    </message>
    <message>
        <source>Unbalance I</source>
        <translation>电流不平衡</translation>
    </message>
    <message>
        <source>Flicker Pst</source>
        <translation>闪变 Pst</translation>
    </message>
    <message>
        <source>Flicker Plt</source>
        <translation>闪变 Plt</translation>
    </message>
    <message>
        <source>Interharmonics U</source>
        <translation>电压间谐波</translation>
    </message>
    <message>
        <source>Interharmonics I</source>
        <translation>电流间谐波</translation>
    </message>
    <message>
        <source>TID U</source>
        <translation>TID U</translation>
    </message>
    <message>
        <source>TID I</source>
        <translation>TID I</translation>
    </message>
    <message>
        <source>Control signals UR1</source>
        <translation>控制信号 UR1</translation>
    </message>
    <message>
        <source>Control signals UR2</source>
        <translation>控制信号 UR2</translation>
    </message>
    <message>
        <source>Transient</source>
        <translation>瞬态</translation>
    </message>
    <message>
        <source>tan(φ)L+</source>
        <translation>tan(φ)L+</translation>
    </message>
    <message>
        <source>tan(φ)C-</source>
        <translation>tan(φ)C-</translation>
    </message>
    <message>
        <source>tan(φ)L-</source>
        <translation>tan(φ)L-</translation>
    </message>
    <message>
        <source>tan(φ)C+</source>
        <translation>tan(φ)C+</translation>
    </message>
    <message>
        <source>Power Q&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>功率 Q&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Power S&lt;sub&gt;N&lt;/sub&gt;</source>
        <translation>功率 S&lt;sub&gt;N&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Swells</source>
        <translation>暂升</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>暂降</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>Energy </source>
        <translation>电能 </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaHistoryProjectionGeneral</name>
    <message>
        <source>Measurements (Standard)</source>
        <translation>测量（标准）</translation>
    </message>
    <message numerus="yes">
        <source>Measurements (Standard) %n</source>
        <translation>
            <numerusform>测量（标准）%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Measurements (User)</source>
        <translation>测量（用户）</translation>
    </message>
    <message numerus="yes">
        <source>Measurements (User) %n</source>
        <translation>
            <numerusform>测量（用户）%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message numerus="yes">
        <source>Events %n</source>
        <translation>
            <numerusform>事件 %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waveforms (Standard)</source>
        <translation>波形（标准）</translation>
    </message>
    <message numerus="yes">
        <source>Waveforms (Standard) %n</source>
        <translation>
            <numerusform>波形（标准）%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waveforms (User)</source>
        <translation>波形（用户）</translation>
    </message>
    <message numerus="yes">
        <source>Waveforms (User) %n</source>
        <translation>
            <numerusform>波形（用户）%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waveforms (Events)</source>
        <translation>波形（事件）</translation>
    </message>
    <message numerus="yes">
        <source>Waveforms (Events) %n</source>
        <translation>
            <numerusform>波形（事件）%n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaHistoryProjectionMeasurements</name>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>L-L</source>
        <translation>L-L</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>LPlusToLMinus</source>
        <translation>L+ 至 L-</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Crest factor</source>
        <translation>峰值因数</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>P+</source>
        <translation>P+</translation>
    </message>
    <message>
        <source>P-</source>
        <translation>P-</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>S&lt;sub&gt;N&lt;/sub&gt;</source>
        <translation>S&lt;sub&gt;N&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>电能</translation>
    </message>
    <message>
        <source>Q+</source>
        <translation>Q+</translation>
    </message>
    <message>
        <source>Q-</source>
        <translation>Q-</translation>
    </message>
    <message>
        <source>QL+</source>
        <translation>QL+</translation>
    </message>
    <message>
        <source>QC-</source>
        <translation>QC-</translation>
    </message>
    <message>
        <source>QL-</source>
        <translation>QL-</translation>
    </message>
    <message>
        <source>QC+</source>
        <translation>QC+</translation>
    </message>
    <message>
        <source>cos(φ)</source>
        <translation>cos(φ)</translation>
    </message>
    <message>
        <source>PF</source>
        <translation>PF</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>L+</source>
        <translation>L+</translation>
    </message>
    <message>
        <source>C-</source>
        <translation>C-</translation>
    </message>
    <message>
        <source>L-</source>
        <translation>L-</translation>
    </message>
    <message>
        <source>C+</source>
        <translation>C+</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>谐波</translation>
    </message>
    <message>
        <source>Harmonics phase angles</source>
        <translation>谐波相位角</translation>
    </message>
    <message>
        <source>Harmonics power</source>
        <translation>谐波功率</translation>
    </message>
    <message>
        <source>THD</source>
        <translation>THD</translation>
    </message>
    <message>
        <source>TID</source>
        <translation>TID</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>间谐波</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K 系数</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>不平衡</translation>
    </message>
    <message>
        <source>Symmetrical component</source>
        <translation>对称分量</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>闪变</translation>
    </message>
    <message>
        <source>Pst</source>
        <translation>Pst</translation>
    </message>
    <message>
        <source>Plt</source>
        <translation>Plt</translation>
    </message>
    <message>
        <source>Control signals</source>
        <translation>控制信号</translation>
    </message>
    <message>
        <source>UR1</source>
        <translation>UR1</translation>
    </message>
    <message>
        <source>UR2</source>
        <translation>UR2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Oscillograms</source>
        <translation>示波图</translation>
    </message>
    <message>
        <source>TDD</source>
        <translation>TDD</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaHistoryProjectionTimeLine</name>
    <message>
        <source>Configuration No. %1</source>
        <translation>配置 %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaLineMeasurementsModel</name>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlHarmonics</name>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>var</source>
        <translation>var</translation>
    </message>
    <message>
        <source>cos(φ)&lt;sub&gt;U, I&lt;/sub&gt;</source>
        <translation>cos(φ)&lt;sub&gt;U, I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U, I&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U, I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;I&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlHarmonicsThd</name>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>THD</source>
        <translation>THD</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlInterharmonics</name>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlInterharmonicsTid</name>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>TID</source>
        <translation>TID</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlMeasurementTable</name>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;DC&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;DC&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;DC&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;DC&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;B&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;B&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>S&lt;sub&gt;N&lt;/sub&gt;</source>
        <translation>S&lt;sub&gt;N&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;P+&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;P+&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;P-&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;P-&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;Q+&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;Q+&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;Q-&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;Q-&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;QB+&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;QB+&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;QB-&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;QB-&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;q&lt;/sub&gt;L+</source>
        <translation>E&lt;sub&gt;q&lt;/sub&gt;L+</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;q&lt;/sub&gt;C-</source>
        <translation>E&lt;sub&gt;q&lt;/sub&gt;C-</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;q&lt;/sub&gt;L-</source>
        <translation>E&lt;sub&gt;q&lt;/sub&gt;L-</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;q&lt;/sub&gt;C+</source>
        <translation>E&lt;sub&gt;q&lt;/sub&gt;C+</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;qB&lt;/sub&gt;L+</source>
        <translation>E&lt;sub&gt;qB&lt;/sub&gt;L+</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;qB&lt;/sub&gt;C-</source>
        <translation>E&lt;sub&gt;qB&lt;/sub&gt;C-</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;qB&lt;/sub&gt;L-</source>
        <translation>E&lt;sub&gt;qB&lt;/sub&gt;L-</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;qB&lt;/sub&gt;C+</source>
        <translation>E&lt;sub&gt;qB&lt;/sub&gt;C+</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;S&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;S&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>PF</source>
        <translation>PF</translation>
    </message>
    <message>
        <source>cos(φ)</source>
        <translation>cos(φ)</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>tan(φ) L+</source>
        <translation>tan(φ) L+</translation>
    </message>
    <message>
        <source>tan(φ) C-</source>
        <translation>tan(φ) C-</translation>
    </message>
    <message>
        <source>tan(φ) L-</source>
        <translation>tan(φ) L-</translation>
    </message>
    <message>
        <source>tan(φ) C+</source>
        <translation>tan(φ) C+</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>TID U</source>
        <translation>TID U</translation>
    </message>
    <message>
        <source>TID I</source>
        <translation>TID I</translation>
    </message>
    <message>
        <source>CF U</source>
        <translation>CF U</translation>
    </message>
    <message>
        <source>CF I</source>
        <translation>CF I</translation>
    </message>
    <message>
        <source>Pst</source>
        <translation>Pst</translation>
    </message>
    <message>
        <source>Plt</source>
        <translation>Plt</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;0&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;0&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;2&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;0&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;0&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;0&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;0&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;2&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;0&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;0&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>N-PE</source>
        <translation>N-PE</translation>
    </message>
    <message>
        <source>L1-2</source>
        <translation>L1-2</translation>
    </message>
    <message>
        <source>L2-3</source>
        <translation>L2-3</translation>
    </message>
    <message>
        <source>L3-1</source>
        <translation>L3-1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlPhasorAsymmetryTable</name>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>不平衡</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlPhasorTable</name>
    <message>
        <source>U&lt;sub&gt;H1&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;H1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U_H1&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U_H1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;H1&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;H1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;I_H1&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;I_H1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U,I_H1&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U,I_H1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmstDataRetrievalQTableModel</name>
    <message>
        <source>Recording</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmstDataRetrievalScreenQTableModel</name>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Screen name</source>
        <translation>画面名称</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CpaPlotMeasurement</name>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Voltage DC</source>
        <translation>直流电压</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Current DC</source>
        <translation>直流电流</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>电压峰值因数</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>电流峰值因数</translation>
    </message>
    <message>
        <source>Voltage unbalance</source>
        <translation>电压不平衡</translation>
    </message>
    <message>
        <source>Current unbalance</source>
        <translation>电流不平衡</translation>
    </message>
    <message>
        <source>Plt</source>
        <translation>Plt</translation>
    </message>
    <message>
        <source>Pst</source>
        <translation>Pst</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>Voltage harmonics</source>
        <translation>电压谐波</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>电流谐波</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>功率因数</translation>
    </message>
    <message>
        <source>cos(φ)</source>
        <translation>cos(φ)</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>有功功率</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>无功功率</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>视在功率</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>畸变功率</translation>
    </message>
    <message>
        <source>Active energy consumed</source>
        <translation>消耗的有功电能</translation>
    </message>
    <message>
        <source>Active energy supplied</source>
        <translation>输出的有功电能</translation>
    </message>
    <message>
        <source>Reactive energy consumed</source>
        <translation>消耗的无功电能</translation>
    </message>
    <message>
        <source>Reactive energy supplied</source>
        <translation>输出的无功电能</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>视在电能</translation>
    </message>
    <message>
        <source>Harmonics phase angles</source>
        <translation>谐波相位角</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>谐波有功功率</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>谐波无功功率</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K 系数</translation>
    </message>
    <message>
        <source>TID U</source>
        <translation>TID U</translation>
    </message>
    <message>
        <source>TID I</source>
        <translation>TID I</translation>
    </message>
    <message>
        <source>Voltage interharmonics</source>
        <translation>电压间谐波</translation>
    </message>
    <message>
        <source>Current interharmonics</source>
        <translation>电流间谐波</translation>
    </message>
    <message>
        <source>UR1</source>
        <translation>UR1</translation>
    </message>
    <message>
        <source>UR2</source>
        <translation>UR2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Waveforms</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>tan(φ) L+</source>
        <translation>tan(φ) L+</translation>
    </message>
    <message>
        <source>tan(φ) C-</source>
        <translation>tan(φ) C-</translation>
    </message>
    <message>
        <source>tan(φ) L-</source>
        <translation>tan(φ) L-</translation>
    </message>
    <message>
        <source>tan(φ) C+</source>
        <translation>tan(φ) C+</translation>
    </message>
    <message>
        <source>Reactive energy L+</source>
        <translation>无功电能 L+</translation>
    </message>
    <message>
        <source>Reactive energy C-</source>
        <translation>无功电能 C-</translation>
    </message>
    <message>
        <source>Reactive energy L-</source>
        <translation>无功电能 L-</translation>
    </message>
    <message>
        <source>Reactive energy C+</source>
        <translation>无功电能 C+</translation>
    </message>
    <message>
        <source>TDD</source>
        <translation>TDD</translation>
    </message>
    <message>
        <source>Positive active power</source>
        <translation>正向有功功率</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CpcTariffMultiZone</name>
    <message>
        <source>Caution! There has been conflict zones %1 period %2 to %3 the days of the week : %4</source>
        <translation>注意！计费时段 %1 在 %2 至 %3 期间存在冲突，星期: %4</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgAggregationCheckAvgMaxPrivate</name>
    <message>
        <source>???</source>
        <translation>???</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgAggregationCheckPrivate</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Instantaneous</source>
        <translation>瞬时值</translation>
    </message>
    <message>
        <source>???</source>
        <translation>???</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgColorDialog</name>
    <message>
        <source>Select color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgColorSelector</name>
    <message>
        <source>Select color</source>
        <translation>选择颜色</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgConfigurationMenu</name>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Power and energy</source>
        <translation>功率和电能</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>谐波</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>间谐波</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Configuration No. 1</source>
        <translation>配置 1</translation>
    </message>
    <message>
        <source>Configuration No. 2</source>
        <translation>配置 2</translation>
    </message>
    <message>
        <source>Configuration No. 3</source>
        <translation>配置 3</translation>
    </message>
    <message>
        <source>Configuration No. 4</source>
        <translation>配置 4</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste (Configuration No. %1)</source>
        <translation>粘贴（配置 %1）</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>The settings of Configuration No. %1 could not be copied.</source>
        <translation>无法复制配置 %1 的设置。</translation>
    </message>
    <message>
        <source>The copied settings could not be pasted onto Configuration No. %1.</source>
        <translation>无法将复制的设置粘贴到配置 %1。</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgConfigurationMenuAnalysis</name>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Power and energy</source>
        <translation>功率和电能</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>谐波</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>间谐波</translation>
    </message>
    <message>
        <source>Analyzer</source>
        <translation>分析仪</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>记录设置</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgCurveEditorBar</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgCurveEditorView</name>
    <message>
        <source>Time: %1%2
Voltage: %3%4</source>
        <translation>时间: %1%2
电压: %3%4</translation>
    </message>
    <message>
        <source>Previous point</source>
        <translation>上一点</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>下一点</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>添加点</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>删除点</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>连接类型</translation>
    </message>
    <message>
        <source>Manhattan</source>
        <translation>阶梯线</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgCurveEditorViewSignals</name>
    <message>
        <source>% Un</source>
        <translation>% Un</translation>
    </message>
    <message>
        <source>Signal: %1%2
Threshold: %3%4</source>
        <translation>信号: %1%2
阈值: %3%4</translation>
    </message>
    <message>
        <source>Previous point</source>
        <translation>上一点</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>下一点</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgEventsPreviewPage</name>
    <message>
        <source>Grouped</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>分开</translation>
    </message>
    <message>
        <source>[DEVEL] All</source>
        <translation>[DEVEL] 全部</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgEventsPreviewToolbox</name>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Alt+Shift+T</source>
        <translation>Alt+Shift+T</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>Value/duration</source>
        <translation>幅值/持续时间</translation>
    </message>
    <message>
        <source>ANSI/CBEMA</source>
        <translation>ANSI/CBEMA</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>用户报告</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgHistoryRange</name>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 分钟</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 天</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 周</translation>
    </message>
    <message>
        <source>weeks: %1 </source>
        <translation>周数: %1 </translation>
    </message>
    <message>
        <source>days: %1 </source>
        <translation>天数: %1 </translation>
    </message>
    <message>
        <source>time: %1 </source>
        <translation>时间: %1 </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgMemoryAllocation</name>
    <message>
        <source>Configuration point memory allocation</source>
        <translation>配置测量点存储分配</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>总计:</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>可用:</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>空闲:</translation>
    </message>
    <message>
        <source>Configuration
No.</source>
        <translation>配置
编号</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>存储分配</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>(%1 / %2 MB)</source>
        <translation>(%1 / %2 MB)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgProgress</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgSelector5Widget</name>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>P3</source>
        <translation>P3</translation>
    </message>
    <message>
        <source>P4</source>
        <translation>P4</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>空闲</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgStatusBar</name>
    <message>
        <source>Status:</source>
        <translation>状态:</translation>
    </message>
    <message>
        <source>Analyzer:</source>
        <translation>分析仪:</translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>S/N:</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Time data: </source>
        <translation>时间数据: </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTariffCalculatorTable</name>
    <message>
        <source>Wh</source>
        <translation>Wh</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTariffEditWithName</name>
    <message>
        <source>%1 billing zone</source>
        <translation>%1 个计费时段</translation>
    </message>
    <message>
        <source>%1 billing zones</source>
        <translation>%1 个计费时段</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTimelineSelectorDate</name>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Resumption</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>存储器</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>存储卡</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTimelineSelectorMenu</name>
    <message>
        <source>Configuration No. %1</source>
        <translation>配置 %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTwix</name>
    <message>
        <source>Receive settings</source>
        <translation>接收设置</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Send all
configurations</source>
        <translation>发送全部
配置</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Send selected
configuration</source>
        <translation>发送所选
配置</translation>
    </message>
    <message>
        <source>Analyzer</source>
        <translation>分析仪</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgVScale</name>
    <message>
        <source>Largest zoom</source>
        <translation>最大缩放</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Whole view</source>
        <translation>全局视图</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgeViewport</name>
    <message>
        <source>Marker: %1</source>
        <translation>游标: %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgpCompositePlot</name>
    <message>
        <source>Alt+;</source>
        <translation>Alt+;</translation>
    </message>
    <message>
        <source>Alt+'</source>
        <translation>Alt+'</translation>
    </message>
    <message>
        <source>Alt+.</source>
        <translation>Alt+.</translation>
    </message>
    <message>
        <source>Alt+/</source>
        <translation>Alt+/</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgpCompositePlotMarkers</name>
    <message>
        <source>Marker Free</source>
        <translation>自由游标</translation>
    </message>
    <message>
        <source>Comparison Mode</source>
        <translation>比较模式</translation>
    </message>
    <message>
        <source>Hide First Harmonic</source>
        <translation>隐藏基波</translation>
    </message>
    <message>
        <source>Alt+F</source>
        <translation>Alt+F</translation>
    </message>
    <message>
        <source>Alt+G</source>
        <translation>Alt+G</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>Separate graphs</source>
        <translation>分开显示曲线</translation>
    </message>
    <message>
        <source>Curve type</source>
        <translation>曲线类型</translation>
    </message>
    <message>
        <source>ANSI</source>
        <translation>ANSI</translation>
    </message>
    <message>
        <source>CBEMA</source>
        <translation>CBEMA</translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Alt+Shift+V</source>
        <translation>Alt+Shift+V</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgpCompositePlotPhasor</name>
    <message>
        <source>Rotate left</source>
        <translation>向左旋转</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>向右旋转</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrGraphDetailsPrivate</name>
    <message>
        <source>Event data</source>
        <translation>事件数据</translation>
    </message>
    <message>
        <source>Graph data</source>
        <translation>曲线数据</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Time span / Event span</source>
        <translation>时间跨度 / 事件跨度</translation>
    </message>
    <message>
        <source>Time span</source>
        <translation>时间跨度</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrMarkerContainer</name>
    <message>
        <source>Difference 1-2</source>
        <translation>差值 1-2</translation>
    </message>
    <message>
        <source>Difference 2-3</source>
        <translation>差值 2-3</translation>
    </message>
    <message>
        <source>Difference 1-3</source>
        <translation>差值 1-3</translation>
    </message>
    <message>
        <source>Value %1: </source>
        <translation>值 %1: </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrRangeModifier</name>
    <message>
        <source>Graph scale sets</source>
        <translation>曲线刻度组</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrRangeModifierPrivate</name>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrVerticalRangeChoice</name>
    <message>
        <source>Set scale</source>
        <translation>设置刻度</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwhTimeLine</name>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiAnalyzerBase</name>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>XR-9</source>
        <translation>XR-9</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Alt+Return</source>
        <translation>Alt+Return</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Connect selected</source>
        <translation>连接所选</translation>
    </message>
    <message>
        <source>Connect selected </source>
        <translation>连接所选 </translation>
    </message>
    <message>
        <source>Ctrl+Shift+Return</source>
        <translation>Ctrl+Shift+Return</translation>
    </message>
    <message>
        <source>Certificate of Calibration</source>
        <translation>校准证书</translation>
    </message>
    <message>
        <source>Validity period:</source>
        <translation>有效期:</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 个月</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 个月</translation>
    </message>
    <message>
        <source>18 months</source>
        <translation>18 个月</translation>
    </message>
    <message>
        <source>24 months</source>
        <translation>24 个月</translation>
    </message>
    <message>
        <source>Remind before:</source>
        <translation>提前提醒:</translation>
    </message>
    <message>
        <source>week</source>
        <translation>一周</translation>
    </message>
    <message>
        <source>two weeks</source>
        <translation>两周</translation>
    </message>
    <message>
        <source>month</source>
        <translation>一个月</translation>
    </message>
    <message>
        <source>Registered devices</source>
        <translation>已登记的设备</translation>
    </message>
    <message>
        <source>The analyzer database could not be saved: the change is lost when the program ends.</source>
        <translation>无法保存分析仪数据库：程序结束时更改将丢失。</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具栏</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiAnalyzerSettings</name>
    <message>
        <source>Analyzer type</source>
        <translation>分析仪类型</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>存储分配</translation>
    </message>
    <message>
        <source>GPS synchronization</source>
        <translation>GPS 同步</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiAnalyzerSimple</name>
    <message>
        <source>Analyzer type</source>
        <translation>分析仪类型</translation>
    </message>
    <message>
        <source>GPS synchronization</source>
        <translation>GPS 同步</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiConfiguration</name>
    <message>
        <source>Main settings</source>
        <translation>主设置</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>记录设置</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>实时模式</translation>
    </message>
    <message>
        <source>Color settings</source>
        <translation>颜色设置</translation>
    </message>
    <message>
        <source>Data analysis</source>
        <translation>数据分析</translation>
    </message>
    <message>
        <source>Report settings</source>
        <translation>报告设置</translation>
    </message>
    <message>
        <source>Media settings</source>
        <translation>介质设置</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>出厂设置</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>AppConfigScreen</source>
        <translation>AppConfigScreen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Ctrl+Enter</source>
        <translation>Ctrl+Enter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具栏</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiCurrentSettings</name>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiHarmonicsSettings</name>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>附加</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiInterharmonicsSettings</name>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Control Signals</source>
        <translation>控制信号</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiPointSettings</name>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>附加</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>记录</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiPowerSettings</name>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>附加</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>电能</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReport50160</name>
    <message>
        <source>Report according to standard</source>
        <translation>按标准生成报告</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReportEnergyCost</name>
    <message>
        <source>Report energy cost calculator</source>
        <translation>电能费用计算报告</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReportSummarize</name>
    <message>
        <source>Table Summary</source>
        <translation>表格摘要</translation>
    </message>
    <message>
        <source>Number of parameters:</source>
        <translation>参数数量:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReportUser</name>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Included data </source>
        <translation>包含的数据 </translation>
    </message>
    <message>
        <source>From:</source>
        <translation>从:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>至:</translation>
    </message>
    <message>
        <source>Span:</source>
        <translation>跨度:</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>用户报告</translation>
    </message>
    <message>
        <source>Number of samples:</source>
        <translation>采样数:</translation>
    </message>
    <message>
        <source>Number of measurements:</source>
        <translation>测量数:</translation>
    </message>
    <message>
        <source>Number of events:</source>
        <translation>事件数:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiStandardSettings</name>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiStatus</name>
    <message>
        <source>Disconnected</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>Recording running</source>
        <translation>正在记录</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>记录已停止</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>START</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>时间</translation>
    </message>
    <message>
        <source> (%1 used)</source>
        <translation> (已用 %1)</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Memory available for
Configuration No.</source>
        <translation>可用存储空间
配置号</translation>
    </message>
    <message>
        <source>Memory available for
Configuration No. %1</source>
        <translation>可用存储空间
配置 %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiVoltageSettings</name>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>附加</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwmAnalysisGeneralContextMenu</name>
    <message>
        <source>Column width auto-adjustment</source>
        <translation>自动调整列宽</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwmMeasurmentsPreviewContextMenu</name>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwpTableHarmonics</name>
    <message>
        <source>Harmonic values</source>
        <translation>谐波值</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwpTableInterharmonics</name>
    <message>
        <source>Harmonic values</source>
        <translation>谐波值</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwpTableMeasurements</name>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>电能</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>系数</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>不平衡</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwplPhasor</name>
    <message>
        <source>U L1</source>
        <translation>U L1</translation>
    </message>
    <message>
        <source>U L2</source>
        <translation>U L2</translation>
    </message>
    <message>
        <source>U L3</source>
        <translation>U L3</translation>
    </message>
    <message>
        <source>U L1-2</source>
        <translation>U L1-2</translation>
    </message>
    <message>
        <source>U L2-3</source>
        <translation>U L2-3</translation>
    </message>
    <message>
        <source>U L3-1</source>
        <translation>U L3-1</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>cos(φ)</source>
        <translation>cos(φ)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsAnalysis</name>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Analysis %1[%2] %3 %4</source>
        <translation>分析 %1[%2] %3 %4</translation>
    </message>
    <message>
        <source>Configuration No.</source>
        <translation>配置号</translation>
    </message>
    <message>
        <source>These screenshots could not be saved in %1:</source>
        <translation>以下屏幕截图无法保存到 %1:</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>屏幕截图</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsAnalyzerBase</name>
    <message>
        <source>Analyzer database</source>
        <translation>分析仪数据库</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsAnalyzerSettings</name>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Analyzer settings</source>
        <translation>分析仪设置</translation>
    </message>
    <message>
        <source>Time and
Security</source>
        <translation>时间和
安全</translation>
    </message>
    <message>
        <source>Probes
Phase</source>
        <translation>探头
相位</translation>
    </message>
    <message>
        <source>Wireless
Communication</source>
        <translation>无线
通信</translation>
    </message>
    <message>
        <source>Serial
Communication</source>
        <translation>串行
通信</translation>
    </message>
    <message>
        <source>Additional
Settings</source>
        <translation>附加
设置</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsConfig</name>
    <message>
        <source>Program settings</source>
        <translation>程序设置</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsLiveMode</name>
    <message>
        <source>Waveforms</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>Timeplots</source>
        <translation>时间曲线图</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Phasors</source>
        <translation>相量</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>谐波</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>间谐波</translation>
    </message>
    <message>
        <source>Configuration No.</source>
        <translation>配置号</translation>
    </message>
    <message>
        <source>Configuration No. %1</source>
        <translation>配置号 %1</translation>
    </message>
    <message>
        <source>Live mode: %1</source>
        <translation>实时模式: %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsMain</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Vantrel-manual-GB.pdf</source>
        <translation>Vantrel-manual-GB.pdf</translation>
    </message>
    <message>
        <source>The manual was not found:</source>
        <translation>未找到手册:</translation>
    </message>
    <message>
        <source>The manual could not be opened:</source>
        <translation>无法打开手册:</translation>
    </message>
    <message>
        <source>Standard settings update</source>
        <translation>标准设置更新</translation>
    </message>
    <message>
        <source>Updated default standard settings:</source>
        <translation>已更新的默认标准设置:</translation>
    </message>
    <message>
        <source>Cannot access firmware directory</source>
        <translation>无法访问固件目录</translation>
    </message>
    <message>
        <source>ONLINE_UPDATES</source>
        <translation>在线更新</translation>
    </message>
    <message>
        <source>UPDATE_NOT_NEEDED</source>
        <translation>您已安装最新版本的程序。</translation>
    </message>
    <message>
        <source>UPDATE_FAILED</source>
        <translation>程序更新失败。</translation>
    </message>
    <message>
        <source>UPDATE_NOT_CONNECTED</source>
        <translation>无法访问更新服务器。请检查 Internet 连接。</translation>
    </message>
    <message>
        <source>The advanced recording settings are not saved.</source>
        <translation>高级记录设置尚未保存。</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsPlot</name>
    <message>
        <source>Plot</source>
        <translation>曲线图</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsRecordingSettings</name>
    <message>
        <source>Advanced recording settings [%1]%2</source>
        <translation>高级记录设置 [%1]%2</translation>
    </message>
    <message>
        <source>Advanced recording settings%1</source>
        <translation>高级记录设置%1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsReport</name>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsStatus</name>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvAnalysis</name>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>The analysis could not be saved as %1.</source>
        <translation>无法将分析另存为 %1。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvAnalyzerGps</name>
    <message>
        <source>Time resynchronisation threshold</source>
        <translation>时间重新同步阈值</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Resynchronisation factor</source>
        <translation>重新同步系数</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvAnalyzerMemory</name>
    <message>
        <source>Allocation</source>
        <translation>分配</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvAnalyzerType</name>
    <message>
        <source>S/N: %1</source>
        <translation>S/N: %1</translation>
    </message>
    <message>
        <source>FW: %1</source>
        <translation>FW: %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvDataRetrieval</name>
    <message>
        <source>Configuration No.</source>
        <translation>配置号</translation>
    </message>
    <message>
        <source>Memory space utilization</source>
        <translation>存储空间使用情况</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Delete data after reading</source>
        <translation>读取后删除数据</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>读取数据</translation>
    </message>
    <message>
        <source>Note: 
Some functions in simulators are presented in considerable simplifications. 
The check boxes above are fully configurable only if you are connected to a real power quality analyzer. 
In simulator mode measurement points will be downloaded all together.</source>
        <translation>注意: 
模拟器中的部分功能作了较大简化。
只有连接到真实的电能质量分析仪时，上方的复选框才可完全配置。
在模拟器模式下，所有测量点将一起下载。</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvGeneralPreview</name>
    <message>
        <source>Write time:</source>
        <translation>写入时间:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>来源:</translation>
    </message>
    <message>
        <source>Waveform: </source>
        <translation>波形: </translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Begin:</source>
        <translation>开始:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>结束:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>周期:</translation>
    </message>
    <message>
        <source>Threshold value:</source>
        <translation>阈值:</translation>
    </message>
    <message>
        <source>Extreme value:</source>
        <translation>极值:</translation>
    </message>
    <message>
        <source>Average value:</source>
        <translation>平均值:</translation>
    </message>
    <message>
        <source>Event type: </source>
        <translation>事件类型: </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvHarmonics</name>
    <message>
        <source>cos(φ)&lt;sub&gt;U, I&lt;/sub&gt;</source>
        <translation>cos(φ)&lt;sub&gt;U, I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U, I&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U, I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;I&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Coefficients</source>
        <translation>系数</translation>
    </message>
    <message>
        <source>Hide first harmonic</source>
        <translation>隐藏基波</translation>
    </message>
    <message>
        <source>Alt+Shift+1</source>
        <translation>Alt+Shift+1</translation>
    </message>
    <message>
        <source>Voltage limits</source>
        <translation>电压限值</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Hold first harmonic</source>
        <translation>保持基波</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvHarmonicsCurrent</name>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Current THD</source>
        <translation>电流 THD</translation>
    </message>
    <message>
        <source>Current harmonics amplitudes</source>
        <translation>电流谐波幅值</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits (relative to the fundamental)</source>
        <translation>谐波幅值限值（相对于基波）</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits</source>
        <translation>谐波幅值限值</translation>
    </message>
    <message>
        <source>Max [A]</source>
        <translation>最大 [A]</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvHarmonicsVoltage</name>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Voltage THD</source>
        <translation>电压 THD</translation>
    </message>
    <message>
        <source>Voltage harmonics amplitudes</source>
        <translation>电压谐波幅值</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits (relative to the fundamental)</source>
        <translation>谐波幅值限值（相对于基波）</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits</source>
        <translation>谐波幅值限值</translation>
    </message>
    <message>
        <source>Max [V]</source>
        <translation>最大 [V]</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvImportDatabaseData</name>
    <message>
        <source>Empty files detected.</source>
        <translation>检测到空文件。</translation>
    </message>
    <message>
        <source>Invalid data records detected (%1%2).</source>
        <translation>检测到无效的数据记录 (%1%2)。</translation>
    </message>
    <message>
        <source>Press OK button to skip invalid data and proceed to data analysis.</source>
        <translation>按“确定”按钮跳过无效数据并继续进行数据分析。</translation>
    </message>
    <message>
        <source>%1 aggregate records of %2 bytes do not match the lengths the recording's settings give (%3): their values were not imported.</source>
        <translation>%1 条长度为 %2 字节的聚合记录与记录设置给出的长度 (%3) 不符：其数值未导入。</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvImportVtl10</name>
    <message>
        <source>Importing data from legacy file format</source>
        <translation>正在从旧版文件格式导入数据</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvInterharmonicsCurrent</name>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Current TID</source>
        <translation>电流 TID</translation>
    </message>
    <message>
        <source>Current interharmonics amplitudes</source>
        <translation>电流间谐波幅值</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits (relative to the fundamental)</source>
        <translation>间谐波幅值限值（相对于基波）</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits</source>
        <translation>间谐波幅值限值</translation>
    </message>
    <message>
        <source>Max [A]</source>
        <translation>最大 [A]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvInterharmonicsVoltage</name>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Voltage TID</source>
        <translation>电压 TID</translation>
    </message>
    <message>
        <source>Voltage interharmonics amplitudes</source>
        <translation>电压间谐波幅值</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits (relative to the fundamental)</source>
        <translation>间谐波幅值限值（相对于基波）</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits</source>
        <translation>间谐波幅值限值</translation>
    </message>
    <message>
        <source>Max [V]</source>
        <translation>最大 [V]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvMeasurements</name>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>var</source>
        <translation>var</translation>
    </message>
    <message>
        <source>VA</source>
        <translation>VA</translation>
    </message>
    <message>
        <source>Wh</source>
        <translation>Wh</translation>
    </message>
    <message>
        <source>varh</source>
        <translation>varh</translation>
    </message>
    <message>
        <source>VAh</source>
        <translation>VAh</translation>
    </message>
    <message>
        <source>__TRANSLATE_CELSIUS_DEGREE__</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Parameters configuration</source>
        <translation>参数配置</translation>
    </message>
    <message>
        <source>THD relative to</source>
        <translation>THD 相对于</translation>
    </message>
    <message>
        <source>Fundamental</source>
        <translation>基波</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>有效值</translation>
    </message>
    <message>
        <source>Energy display</source>
        <translation>电能显示</translation>
    </message>
    <message>
        <source>Total energy</source>
        <translation>总电能</translation>
    </message>
    <message>
        <source>Session energy</source>
        <translation>本次会话电能</translation>
    </message>
    <message>
        <source>Energy cost calculator</source>
        <translation>电能费用计算器</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvMeasurementsPreview</name>
    <message>
        <source>Auto (%1) A</source>
        <translation>自动 (%1) A</translation>
    </message>
    <message>
        <source>Time plot</source>
        <translation>时间曲线图</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>谐波</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <translation>Alt+H</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>间谐波</translation>
    </message>
    <message>
        <source>Alt+I</source>
        <translation>Alt+I</translation>
    </message>
    <message>
        <source>Report according to standard</source>
        <translation>按标准生成报告</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>CSV report</source>
        <translation>CSV 报告</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>用户报告</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>Energy cost report</source>
        <translation>电能费用报告</translation>
    </message>
    <message>
        <source>Alt+Y</source>
        <translation>Alt+Y</translation>
    </message>
    <message>
        <source>Quick summary</source>
        <translation>快速摘要</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>Graphical Summary</source>
        <translation>图形摘要</translation>
    </message>
    <message>
        <source>Not enough data.</source>
        <translation>数据不足。</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvMeasurementsPreviewReport50160</name>
    <message>
        <source>Values of limits not specified in the regulation have been adopted from the regulation for medium voltages.</source>
        <translation>法规中未规定的限值采用了中压法规中的值。</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvMeasurementsPreviewReportUser</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>无法将报告另存为 %1。</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvPhasor</name>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>NOT_AVAILABLE</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>CANNOT_DETERMINE</source>
        <translation>无法确定</translation>
    </message>
    <message>
        <source>CORRECT</source>
        <translation>正确</translation>
    </message>
    <message>
        <source>INCORRECT</source>
        <translation>不正确</translation>
    </message>
    <message>
        <source>CURRENT_RMS</source>
        <translation>I&lt;sub&gt;RMS&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>VOLTAGE_PHI</source>
        <translation>&amp;phi;&lt;sub&gt;U&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>VOLTAGE_RMS</source>
        <translation>U&lt;sub&gt;RMS&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>CURRENT_SUM</source>
        <translation>ΣI</translation>
    </message>
    <message>
        <source>CURRENT_PHI</source>
        <translation>&amp;phi;&lt;sub&gt;I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>FREQUENCY</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Probes setup</source>
        <translation>探头设置</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvPoint</name>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Current transducers</source>
        <translation>电流互感器</translation>
    </message>
    <message>
        <source>Voltage transducers</source>
        <translation>电压互感器</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source> max = </source>
        <translation> 最大 = </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvPointAdditional</name>
    <message>
        <source>Waveforms</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>RMS 1/2</source>
        <translation>RMS 1/2</translation>
    </message>
    <message>
        <source>Recording time:</source>
        <translation>记录时间:</translation>
    </message>
    <message>
        <source>Pretrigger time:</source>
        <translation>预触发时间:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Log external temperature</source>
        <translation>记录外部温度</translation>
    </message>
    <message>
        <source>Control signals</source>
        <translation>控制信号</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvR57DataRetrieval</name>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>读取数据</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvR57DataRetrievalScreen</name>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>读取数据</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvStandardHarmonics</name>
    <message>
        <source>I[%]</source>
        <translation>I[%]</translation>
    </message>
    <message>
        <source>U[%]</source>
        <translation>U[%]</translation>
    </message>
    <message>
        <source>THD</source>
        <translation>THD</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvStandardInterharmonics</name>
    <message>
        <source>U[%]</source>
        <translation>U[%]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvTimelineSelector</name>
    <message>
        <source>The recording could not be saved as %1.</source>
        <translation>无法将记录另存为 %1。</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasAdditional</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Heater</source>
        <translation>加热器</translation>
    </message>
    <message>
        <source>Heater enabled</source>
        <translation>加热器已启用</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasClamps</name>
    <message>
        <source>Probes setup</source>
        <translation>探头设置</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>(Auto)</source>
        <translation>（自动）</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>(from settings)</source>
        <translation>（来自设置）</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasSerial</name>
    <message>
        <source>Parity:</source>
        <translation>校验:</translation>
    </message>
    <message>
        <source>Baudrates:</source>
        <translation>波特率:</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>流控制:</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>停止位:</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasTimeSecurity</name>
    <message>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <source>%1%2:%3</source>
        <translation>%1%2:%3</translation>
    </message>
    <message>
        <source>GPS Signal</source>
        <translation>GPS 信号</translation>
    </message>
    <message>
        <source>NO SIGNAL</source>
        <translation>无信号</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Date and time in analyzer:</source>
        <translation>分析仪中的日期和时间:</translation>
    </message>
    <message>
        <source>Time zone in analyzer:</source>
        <translation>分析仪中的时区:</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>夏令时</translation>
    </message>
    <message>
        <source>Date and time in PC:</source>
        <translation>PC 中的日期和时间:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Security settings</source>
        <translation>安全设置</translation>
    </message>
    <message>
        <source>Keyboard lock</source>
        <translation>键盘锁</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Anti-theft function</source>
        <translation>防盗功能</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>睡眠模式</translation>
    </message>
    <message>
        <source>Edit keyboard lock</source>
        <translation>编辑键盘锁</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Keyboard code mismatch</source>
        <translation>键盘代码不一致</translation>
    </message>
    <message>
        <source>Invalid keyboard code</source>
        <translation>键盘代码无效</translation>
    </message>
    <message>
        <source>YES (%1%2%3)</source>
        <translation>是 (%1%2%3)</translation>
    </message>
    <message>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasWireless</name>
    <message>
        <source>Wireless modules</source>
        <translation>无线模块</translation>
    </message>
    <message>
        <source>SMS Alerts</source>
        <translation>短信报警</translation>
    </message>
    <message>
        <source>XR-9 Communication enabled</source>
        <translation>已启用 XR-9 通信</translation>
    </message>
    <message>
        <source>GSM Communication enabled</source>
        <translation>已启用 GSM 通信</translation>
    </message>
    <message>
        <source>WiFi Communication enabled</source>
        <translation>已启用 WiFi 通信</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwwHarmonics</name>
    <message>
        <source>Voltage, current</source>
        <translation>电压、电流</translation>
    </message>
    <message>
        <source>Harmonics power</source>
        <translation>谐波功率</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>THD and harmonics
values relative to</source>
        <translation>THD 和谐波
值相对于</translation>
    </message>
    <message>
        <source>Fundamental</source>
        <translation>基波</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>有效值</translation>
    </message>
    <message>
        <source>Harmonics values unit</source>
        <translation>谐波值单位</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>[V], [A]</source>
        <translation>[V], [A]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwwInterharmonics</name>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>TID and interharmonics
values relative to</source>
        <translation>TID 和间谐波
值相对于</translation>
    </message>
    <message>
        <source>Fundamental</source>
        <translation>基波</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>有效值</translation>
    </message>
    <message>
        <source>Interharmonics values unit</source>
        <translation>间谐波值单位</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>[V], [A]</source>
        <translation>[V], [A]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15Ics</name>
    <message>
        <source>Voltages</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Voltages and currents</source>
        <translation>电压和电流</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Powers and harmonics</source>
        <translation>功率和谐波</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15IegProgress</name>
    <message>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>正在保存</translation>
    </message>
    <message>
        <source>Generating</source>
        <translation>正在生成</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>正在处理</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>正在格式化</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>正在发送</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>正在打印</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>正在导入</translation>
    </message>
    <message>
        <source>Listing recordings</source>
        <translation>正在列出记录</translation>
    </message>
    <message>
        <source>TDD calculation</source>
        <translation>TDD 计算</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15Imd</name>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>XR-9</source>
        <translation>XR-9</translation>
    </message>
    <message>
        <source>serial port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>SD card</source>
        <translation>SD 卡</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15IwiReport</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>无法将报告另存为 %1。</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>工具栏</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15IwvHarmonicsInterharmonics</name>
    <message>
        <source>Log events</source>
        <translation>记录事件</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>THD calculated from</source>
        <translation>THD 计算依据</translation>
    </message>
    <message>
        <source>Current TDD</source>
        <translation>电流 TDD</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>50 harmonics</source>
        <translation>50 次谐波</translation>
    </message>
    <message>
        <source>40 harmonics</source>
        <translation>40 次谐波</translation>
    </message>
    <message>
        <source>Max [%]</source>
        <translation>最大 [%]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15IwvLivemode</name>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Set scale according to nominal</source>
        <translation>按标称值设置刻度</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>Set scale automatically</source>
        <translation>自动设置刻度</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Set scale according to probes range</source>
        <translation>按探头量程设置刻度</translation>
    </message>
    <message>
        <source>Alt+Shift+N</source>
        <translation>Alt+Shift+N</translation>
    </message>
    <message>
        <source>Alt+Shift+A</source>
        <translation>Alt+Shift+A</translation>
    </message>
</context>
<context>
    <name>Vtl15CdaAbout</name>
    <message>
        <source>Copyright © Vantrel</source>
        <translation>版权所有 © Vantrel</translation>
    </message>
    <message>
        <source>WEBSITE</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>EMAIL</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@TARVOS@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@TARVOS@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@STREET@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@STREET@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@CODE@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@CODE@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@PHONE@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@PHONE@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@COUNTRY@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@COUNTRY@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@FAX@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@FAX@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Vtl15CdaSelectedEvents</name>
    <message>
        <source>Selected events</source>
        <translation>所选事件</translation>
    </message>
</context>
<context>
    <name>Vtl15CdeEraseData</name>
    <message>
        <source>Remove data</source>
        <translation>删除数据</translation>
    </message>
    <message>
        <source>Format card</source>
        <translation>格式化存储卡</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Configuration No.</source>
        <translation>配置号</translation>
    </message>
    <message>
        <source>Memory space utilization</source>
        <translation>存储空间使用情况</translation>
    </message>
    <message>
        <source>Data size</source>
        <translation>数据大小</translation>
    </message>
    <message>
        <source>Data removal</source>
        <translation>数据删除</translation>
    </message>
    <message>
        <source>Card formatting</source>
        <translation>存储卡格式化</translation>
    </message>
    <message>
        <source>Card formatting in progress. Please wait.</source>
        <translation>正在格式化存储卡，请稍候。</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysis</name>
    <message>
        <source>Graph colors</source>
        <translation>曲线颜色</translation>
    </message>
    <message>
        <source>General colors</source>
        <translation>常规颜色</translation>
    </message>
    <message>
        <source>Measurements colors</source>
        <translation>测量颜色</translation>
    </message>
    <message>
        <source>Events colors</source>
        <translation>事件颜色</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>线宽</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>电压峰值因数</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>电流峰值因数</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>有功功率</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>无功功率</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>视在功率</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>畸变功率</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>功率因数</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Active energy</source>
        <translation>有功电能</translation>
    </message>
    <message>
        <source>Reactive energy</source>
        <translation>无功电能</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>视在电能</translation>
    </message>
    <message>
        <source>Voltage harmonics</source>
        <translation>电压谐波</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>电流谐波</translation>
    </message>
    <message>
        <source>Phase angles between voltage and current harmonics</source>
        <translation>电压与电流谐波之间的相位角</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>谐波有功功率</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>谐波无功功率</translation>
    </message>
    <message>
        <source>Voltage DC component</source>
        <translation>电压直流分量</translation>
    </message>
    <message>
        <source>Current DC component</source>
        <translation>电流直流分量</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K 系数</translation>
    </message>
    <message>
        <source>Voltage unbalance and symetrical components</source>
        <translation>电压不平衡和对称分量</translation>
    </message>
    <message>
        <source>Current unbalance and symetrucal components</source>
        <translation>电流不平衡和对称分量</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>短时闪变严重度 Pst</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>长时闪变严重度 Plt</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>Color settings</source>
        <translation>颜色设置</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisEvents</name>
    <message>
        <source>Swells</source>
        <translation>暂升</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>暂降</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>电压峰值因数</translation>
    </message>
    <message>
        <source>Voltage unbalance</source>
        <translation>电压不平衡</translation>
    </message>
    <message>
        <source>Pst</source>
        <translation>Pst</translation>
    </message>
    <message>
        <source>Plt</source>
        <translation>Plt</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>电流峰值因数</translation>
    </message>
    <message>
        <source>Current unbalance</source>
        <translation>电流不平衡</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K 系数</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>功率因数</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>有功功率</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>无功功率</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>视在功率</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>畸变功率</translation>
    </message>
    <message>
        <source>Active energy</source>
        <translation>有功电能</translation>
    </message>
    <message>
        <source>Reactive energy</source>
        <translation>无功电能</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>视在电能</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>Voltage harmonics</source>
        <translation>电压谐波</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>电流谐波</translation>
    </message>
    <message>
        <source>Rapid voltage changes</source>
        <translation>快速电压变化</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisGeneral</name>
    <message>
        <source>Measurements</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Waveforms</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisMeasurements</name>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>选择颜色</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisPlot</name>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>电压峰值因数</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>电流峰值因数</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>有功功率</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>无功功率</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>视在功率</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>畸变功率</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>功率因数</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Active energy</source>
        <translation>有功电能</translation>
    </message>
    <message>
        <source>Reactive energy</source>
        <translation>无功电能</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>视在电能</translation>
    </message>
    <message>
        <source>Voltage harmonics</source>
        <translation>电压谐波</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>电流谐波</translation>
    </message>
    <message>
        <source>Phase angles between voltage and current harmonics</source>
        <translation>电压与电流谐波之间的相位角</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>谐波有功功率</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>谐波无功功率</translation>
    </message>
    <message>
        <source>Voltage DC component</source>
        <translation>电压直流分量</translation>
    </message>
    <message>
        <source>Current DC component</source>
        <translation>电流直流分量</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K 系数</translation>
    </message>
    <message>
        <source>Voltage unbalance and symetrical components</source>
        <translation>电压不平衡和对称分量</translation>
    </message>
    <message>
        <source>Current unbalance and symetrical components</source>
        <translation>电流不平衡和对称分量</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>短时闪变严重度 Pst</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>长时闪变严重度 Plt</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculator</name>
    <message>
        <source>Currency symbol</source>
        <translation>货币符号</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>简称</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculatorAnnual</name>
    <message>
        <source>Annual rates</source>
        <translation>年度费率</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculatorMultiZone</name>
    <message>
        <source>Settings Conflicts</source>
        <translation>设置冲突</translation>
    </message>
    <message>
        <source>Multi-zone rate</source>
        <translation>多时段费率</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculatorSingleZone</name>
    <message>
        <source>Single-zone rate</source>
        <translation>单一费率</translation>
    </message>
    <message>
        <source>Tariff name</source>
        <translation>电价名称</translation>
    </message>
    <message>
        <source>Billing zones</source>
        <translation>计费时段</translation>
    </message>
    <message>
        <source>Mon-Sun 01.01-31.12</source>
        <translation>周一至周日 01.01-31.12</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfHarmonics</name>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>cos(φ)&lt;sub&gt;U, I&lt;/sub&gt;</source>
        <translation>cos(φ)&lt;sub&gt;U, I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U, I&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U, I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;I&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K 系数</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>谐波有功功率</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>谐波无功功率</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>可见性</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfInterharmonics</name>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>可见性</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfLiveMode</name>
    <message>
        <source>Waveforms</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>Time plots</source>
        <translation>时间曲线图</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>相量</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>谐波</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>间谐波</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>实时模式</translation>
    </message>
    <message>
        <source>Live mode settings</source>
        <translation>实时模式设置</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfMeasurements</name>
    <message>
        <source>Visible</source>
        <translation>可见</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>电能</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>系数</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>不平衡</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>可见性</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfNormDefault</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Default standard selection</source>
        <translation>默认标准选择</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfPhasor</name>
    <message>
        <source>L1, L2, L3</source>
        <translation>L1, L2, L3</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Phasors</source>
        <translation>相量</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>可见性</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfSettings</name>
    <message>
        <source>Recording default settings</source>
        <translation>记录默认设置</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfSettingsAnalyzer</name>
    <message>
        <source>Analyzer type</source>
        <translation>分析仪类型</translation>
    </message>
    <message>
        <source>From file</source>
        <translation>来自文件</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>文件路径</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfTimeplot</name>
    <message>
        <source>Timeplot</source>
        <translation>时间曲线图</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>可见性</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfWaveforms</name>
    <message>
        <source>Waveforms</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>可见性</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
</context>
<context>
    <name>Vtl15CeoSingleEventFormater</name>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>&gt; 100 years</source>
        <translation>&gt; 100 年</translation>
    </message>
    <message>
        <source>%1y </source>
        <translation>%1年 </translation>
    </message>
    <message>
        <source>%1M </source>
        <translation>%1个月 </translation>
    </message>
</context>
<context>
    <name>Vtl15CetfTariffFormater</name>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Morning peak tariff</source>
        <translation>早高峰电价</translation>
    </message>
    <message>
        <source>Evening peak tariff</source>
        <translation>晚高峰电价</translation>
    </message>
    <message>
        <source>Off-peak/night tariff</source>
        <translation>低谷/夜间电价</translation>
    </message>
    <message>
        <source>Hour rate</source>
        <translation>小时费率</translation>
    </message>
    <message>
        <source>January</source>
        <translation>一月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>二月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>三月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>五月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>六月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>七月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>八月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>十月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>十二月</translation>
    </message>
</context>
<context>
    <name>Vtl15CetfTariffsCurrencyFormater</name>
    <message>
        <source>thous.</source>
        <translation>千</translation>
    </message>
    <message>
        <source>mln</source>
        <translation>百万</translation>
    </message>
    <message>
        <source>bl</source>
        <translation>十亿</translation>
    </message>
    <message>
        <source>Cost %1</source>
        <translation>费用 %1</translation>
    </message>
</context>
<context>
    <name>Vtl15CmgrVerticalCommonRange</name>
    <message>
        <source>All %1</source>
        <translation>全部 %1</translation>
    </message>
</context>
<context>
    <name>Vtl15CmxnDefaultModel</name>
    <message>
        <source>Set
as default</source>
        <translation>设为
默认</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Restore
default
values</source>
        <translation>恢复
默认
值</translation>
    </message>
    <message>
        <source>Name of standard</source>
        <translation>标准名称</translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation>恢复</translation>
    </message>
</context>
<context>
    <name>Vtl15CplStatusData</name>
    <message>
        <source>Unknown state</source>
        <translation>未知状态</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>记录已停止</translation>
    </message>
    <message>
        <source>Logging in progress</source>
        <translation>正在记录</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式化</translation>
    </message>
    <message>
        <source>No memory card</source>
        <translation>无存储卡</translation>
    </message>
    <message>
        <source>Memory card failure</source>
        <translation>存储卡故障</translation>
    </message>
    <message>
        <source>Waiting for PIN</source>
        <translation>等待输入 PIN</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>正在更新</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>不可用</translation>
    </message>
</context>
<context>
    <name>Vtl15CpsEventUnitChoice</name>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>% Un</source>
        <translation>% Un</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>% fn</source>
        <translation>% fn</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <source>MW</source>
        <translation>MW</translation>
    </message>
    <message>
        <source>var</source>
        <translation>var</translation>
    </message>
    <message>
        <source>kvar</source>
        <translation>kvar</translation>
    </message>
    <message>
        <source>Mvar</source>
        <translation>Mvar</translation>
    </message>
    <message>
        <source>VA</source>
        <translation>VA</translation>
    </message>
    <message>
        <source>kVA</source>
        <translation>kVA</translation>
    </message>
    <message>
        <source>MVA</source>
        <translation>MVA</translation>
    </message>
    <message>
        <source>Wh</source>
        <translation>Wh</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>kWh</translation>
    </message>
    <message>
        <source>MWh</source>
        <translation>MWh</translation>
    </message>
    <message>
        <source>GWh</source>
        <translation>GWh</translation>
    </message>
    <message>
        <source>TWh</source>
        <translation>TWh</translation>
    </message>
    <message>
        <source>varh</source>
        <translation>varh</translation>
    </message>
    <message>
        <source>kvarh</source>
        <translation>kvarh</translation>
    </message>
    <message>
        <source>Mvarh</source>
        <translation>Mvarh</translation>
    </message>
    <message>
        <source>Gvarh</source>
        <translation>Gvarh</translation>
    </message>
    <message>
        <source>Tvarh</source>
        <translation>Tvarh</translation>
    </message>
    <message>
        <source>VAh</source>
        <translation>VAh</translation>
    </message>
    <message>
        <source>kVAh</source>
        <translation>kVAh</translation>
    </message>
    <message>
        <source>MVAh</source>
        <translation>MVAh</translation>
    </message>
    <message>
        <source>GVAh</source>
        <translation>GVAh</translation>
    </message>
    <message>
        <source>TVAh</source>
        <translation>TVAh</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgAnalysisGeneralTab</name>
    <message>
        <source>Event info</source>
        <translation>事件信息</translation>
    </message>
    <message>
        <source>Set as marker in events</source>
        <translation>设为事件中的游标</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgArrow</name>
    <message>
        <source>Select event or waveform</source>
        <translation>选择事件或波形</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgBook</name>
    <message>
        <source>No data to view</source>
        <translation>无可查看的数据</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgControlSignals</name>
    <message>
        <source>Control signals</source>
        <translation>控制信号</translation>
    </message>
    <message>
        <source>Recording time:</source>
        <translation>记录时间:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgControlSignalsBox</name>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>记录事件</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgCurveEditorBar</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Reset plot</source>
        <translation>重置曲线图</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDataRetrievalScreenTableModel</name>
    <message>
        <source>Selected events</source>
        <translation>所选事件</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDataRetrievalTableModel</name>
    <message>
        <source>Selected events</source>
        <translation>所选事件</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDateTimeInterval</name>
    <message>
        <source>Period</source>
        <translation>周期</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>跨度</translation>
    </message>
    <message>
        <source>Estimated memory usage</source>
        <translation>预计存储器用量</translation>
    </message>
    <message>
        <source>Total time span</source>
        <translation>总时间跨度</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDayAndMonthFromTo</name>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgEventsPreviewPage</name>
    <message>
        <source>Show polyphase events</source>
        <translation>显示多相事件</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgEventsPreviewToolbox</name>
    <message>
        <source>Reports and plots</source>
        <translation>报告和曲线图</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>曲线图</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>在新窗口中打开</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgHistorySelector</name>
    <message>
        <source>Analysis results</source>
        <translation>分析结果</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Alt+G</source>
        <translation>Alt+G</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Alt+M</source>
        <translation>Alt+M</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgOneMonthBillingZone</name>
    <message>
        <source>Mon-Sun</source>
        <translation>周一至周日</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTariffCalculatorTable</name>
    <message>
        <source>Tariff calculator</source>
        <translation>电价计算器</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Consumption in session</source>
        <translation>本次会话用电量</translation>
    </message>
    <message>
        <source>Cost in session</source>
        <translation>本次会话费用</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTariffEditWithName</name>
    <message>
        <source>Tariff name</source>
        <translation>电价名称</translation>
    </message>
    <message>
        <source>Number of billing zones</source>
        <translation>计费时段数</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTimeFromTo</name>
    <message>
        <source>Morning peak</source>
        <translation>早高峰</translation>
    </message>
    <message>
        <source>Evening peak</source>
        <translation>晚高峰</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTimelineSelectorDate</name>
    <message>
        <source>#text#</source>
        <translation>#text#</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTimelineSelectorMenu</name>
    <message>
        <source>Configuration No. 1</source>
        <translation>配置 1</translation>
    </message>
    <message>
        <source>Configuration No. 2</source>
        <translation>配置 2</translation>
    </message>
    <message>
        <source>Configuration No. 3</source>
        <translation>配置 3</translation>
    </message>
    <message>
        <source>Configuration No. 4</source>
        <translation>配置 4</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTransientsCharts</name>
    <message>
        <source>Recording time:</source>
        <translation>记录时间:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Pretrigger time:</source>
        <translation>预触发时间:</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTransientsVoltage</name>
    <message>
        <source>Transients</source>
        <translation>瞬态</translation>
    </message>
    <message>
        <source>Log events (transients)</source>
        <translation>记录事件（瞬态）</translation>
    </message>
    <message>
        <source>Sampling frequency</source>
        <translation>采样频率</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Threshold (V&lt;sub&gt;p-p&lt;/sub&gt;)</source>
        <translation>阈值 (V&lt;sub&gt;p-p&lt;/sub&gt;)</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Log waveforms and transient charts</source>
        <translation>记录波形和瞬态波形图</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgWireSelector</name>
    <message>
        <source>Alt+1</source>
        <translation>Alt+1</translation>
    </message>
    <message>
        <source>Alt+2</source>
        <translation>Alt+2</translation>
    </message>
    <message>
        <source>Alt+3</source>
        <translation>Alt+3</translation>
    </message>
    <message>
        <source>Alt+4</source>
        <translation>Alt+4</translation>
    </message>
    <message>
        <source>Phase selection</source>
        <translation>相选择</translation>
    </message>
</context>
<context>
    <name>Vtl15CwiPlot</name>
    <message>
        <source>Set mark</source>
        <translation>设置标注</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Export to csv</source>
        <translation>导出为 CSV</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>The plotted lines have different numbers of samples: nothing was exported.</source>
        <translation>所绘曲线的采样数不同：未导出任何数据。</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>无法写入 CSV 文件。</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>工具栏</translation>
    </message>
</context>
<context>
    <name>Vtl15CwiStatus</name>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Analyzer info</source>
        <translation>分析仪信息</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>分析仪类型</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Location
coordinates</source>
        <translation>位置
坐标</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Charging state</source>
        <translation>充电状态</translation>
    </message>
    <message>
        <source>Power source</source>
        <translation>电源</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>Recording info</source>
        <translation>记录信息</translation>
    </message>
    <message>
        <source>Analyzer status</source>
        <translation>分析仪状态</translation>
    </message>
    <message>
        <source>Configuration 
number</source>
        <translation>配置
编号</translation>
    </message>
    <message>
        <source>Memory available for
Configuration No.</source>
        <translation>可用存储空间
配置号</translation>
    </message>
    <message>
        <source>Estimated
recording time</source>
        <translation>预计
记录时间</translation>
    </message>
    <message>
        <source>Detected events</source>
        <translation>检测到的事件</translation>
    </message>
    <message>
        <source>START</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>持续时间</translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation>当前配置</translation>
    </message>
    <message>
        <source>Recording control</source>
        <translation>记录控制</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Vtl15CwsMain</name>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Portuguese / Brazil</source>
        <translation>葡萄牙语 / 巴西</translation>
    </message>
    <message>
        <source>Startup window</source>
        <translation>启动窗口</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>屏幕截图</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>实时模式</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>记录设置</translation>
    </message>
    <message>
        <source>Analyzer settings</source>
        <translation>分析仪设置</translation>
    </message>
    <message>
        <source>Data removal</source>
        <translation>数据删除</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Program settings</source>
        <translation>程序设置</translation>
    </message>
    <message>
        <source>Analyzer database</source>
        <translation>分析仪数据库</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>On-line update</source>
        <translation>在线更新</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>全部关闭</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>平铺</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>层叠</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Analyzer</source>
        <translation>分析仪</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvAnalysis</name>
    <message>
        <source>The file could not be created there.</source>
        <translation>无法在该位置创建文件。</translation>
    </message>
    <message>
        <source>The analysis archive could not be read.</source>
        <translation>无法读取分析存档。</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>无法完整写入文件。</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvAnalyzerType</name>
    <message>
        <source>Analyzer type</source>
        <translation>分析仪类型</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvControlSignalsBoxes</name>
    <message>
        <source>Control Signal UR1</source>
        <translation>控制信号 UR1</translation>
    </message>
    <message>
        <source>Control Signal UR2</source>
        <translation>控制信号 UR2</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvCurrent</name>
    <message>
        <source>Phase current</source>
        <translation>相电流</translation>
    </message>
    <message>
        <source>Crest factor</source>
        <translation>峰值因数</translation>
    </message>
    <message>
        <source>Unbalance and symmetrical components </source>
        <translation>不平衡和对称分量 </translation>
    </message>
    <message>
        <source>Phase current DC</source>
        <translation>相电流直流分量</translation>
    </message>
    <message>
        <source>Log waveforms after each averaging period</source>
        <translation>每个平均周期后记录波形</translation>
    </message>
    <message>
        <source>Min/Max calculation period:</source>
        <translation>最小/最大值计算周期:</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>记录事件</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Log waveforms and RMS 1/2</source>
        <translation>记录波形和 RMS 1/2</translation>
    </message>
    <message>
        <source>Log waveforms</source>
        <translation>记录波形</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvEventsPreview</name>
    <message>
        <source>Show data</source>
        <translation>显示数据</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>游标</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvHarmonicsAdditional</name>
    <message>
        <source>K-factor</source>
        <translation>K 系数</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>记录事件</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Phase angles between voltage and current harmonics</source>
        <translation>电压与电流谐波之间的相位角</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>谐波有功功率</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>谐波无功功率</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvImportDatabaseData</name>
    <message>
        <source>Importing data</source>
        <translation>正在导入数据</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvMeasurementsPreview</name>
    <message>
        <source>kilo</source>
        <translation>千</translation>
    </message>
    <message>
        <source>mega</source>
        <translation>兆</translation>
    </message>
    <message>
        <source>giga</source>
        <translation>吉</translation>
    </message>
    <message>
        <source>Reports and plots</source>
        <translation>报告和曲线图</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>曲线图</translation>
    </message>
    <message>
        <source>Open in a new window</source>
        <translation>在新窗口中打开</translation>
    </message>
    <message>
        <source>Show data</source>
        <translation>显示数据</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>全部展开</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>全部折叠</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Show values</source>
        <translation>显示数值</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Inst</source>
        <translation>瞬时</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Show harmonics</source>
        <translation>显示谐波</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>绝对值</translation>
    </message>
    <message>
        <source>Relative to h01</source>
        <translation>相对于 h01</translation>
    </message>
    <message>
        <source>Relative to RMS</source>
        <translation>相对于有效值</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>词头</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>电能</translation>
    </message>
    <message>
        <source>IL for TDD %1</source>
        <translation>TDD 的 IL %1</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvPoint</name>
    <message>
        <source>Voltage transducers</source>
        <translation>电压互感器</translation>
    </message>
    <message>
        <source>Current transducers</source>
        <translation>电流互感器</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Configuration name</source>
        <translation>配置名称</translation>
    </message>
    <message>
        <source>Events detection hysteresis</source>
        <translation>事件检测滞回</translation>
    </message>
    <message>
        <source>Mains system</source>
        <translation>电网系统</translation>
    </message>
    <message>
        <source>Mains nominal values</source>
        <translation>电网标称值</translation>
    </message>
    <message>
        <source>Voltage Un</source>
        <translation>电压 Un</translation>
    </message>
    <message>
        <source>Frequency fn</source>
        <translation>频率 fn</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Triggering and averaging</source>
        <translation>触发和平均</translation>
    </message>
    <message>
        <source>Averaging period:</source>
        <translation>平均周期:</translation>
    </message>
    <message>
        <source>Triggering:</source>
        <translation>触发:</translation>
    </message>
    <message>
        <source>Scheduled logging</source>
        <translation>定时记录</translation>
    </message>
    <message>
        <source>Additional measurements</source>
        <translation>附加测量</translation>
    </message>
    <message>
        <source>N-conductor current</source>
        <translation>N 线电流</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>测量值</translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation>计算值</translation>
    </message>
    <message>
        <source>N-PE voltage</source>
        <translation>N-PE 电压</translation>
    </message>
    <message>
        <source>Probes type</source>
        <translation>探头类型</translation>
    </message>
    <message>
        <source>max = </source>
        <translation>最大 = </translation>
    </message>
    <message>
        <source>Current limit</source>
        <translation>电流限值</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvPowerCoefficients</name>
    <message>
        <source>Power factor</source>
        <translation>功率因数</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>记录事件</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max tan(φ) L+</source>
        <translation>最大 tan(φ) L+</translation>
    </message>
    <message>
        <source>Min tan(φ) L+</source>
        <translation>最小 tan(φ) L+</translation>
    </message>
    <message>
        <source>Max tan(φ) C- </source>
        <translation>最大 tan(φ) C- </translation>
    </message>
    <message>
        <source>Min tan(φ) C- </source>
        <translation>最小 tan(φ) C- </translation>
    </message>
    <message>
        <source>Max tan(φ) L-  </source>
        <translation>最大 tan(φ) L-  </translation>
    </message>
    <message>
        <source>Min tan(φ) L-  </source>
        <translation>最小 tan(φ) L-  </translation>
    </message>
    <message>
        <source>Max tan(φ) C+</source>
        <translation>最大 tan(φ) C+</translation>
    </message>
    <message>
        <source>Min tan(φ) C+</source>
        <translation>最小 tan(φ) C+</translation>
    </message>
    <message>
        <source>tan(φ) (4-quadrant)</source>
        <translation>tan(φ)（四象限）</translation>
    </message>
    <message>
        <source>Max tan(φ)</source>
        <translation>最大 tan(φ)</translation>
    </message>
    <message>
        <source>Min tan(φ)</source>
        <translation>最小 tan(φ)</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvPowerEnergy</name>
    <message>
        <source>Active energy Ep</source>
        <translation>有功电能 Ep</translation>
    </message>
    <message>
        <source>Reactive energy Eq (4-quadrant)</source>
        <translation>无功电能 Eq（四象限）</translation>
    </message>
    <message>
        <source>Apparent energy Es</source>
        <translation>视在电能 Es</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>记录事件</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>(qI)   Max EQL+</source>
        <translation>(qI)   最大 EQL+</translation>
    </message>
    <message>
        <source>(qII)  Max EQC-</source>
        <translation>(qII)  最大 EQC-</translation>
    </message>
    <message>
        <source>(qIII) Max EQL-</source>
        <translation>(qIII) 最大 EQL-</translation>
    </message>
    <message>
        <source>(qIV) Max EQC+</source>
        <translation>(qIV) 最大 EQC+</translation>
    </message>
    <message>
        <source>Reactive energy Eq</source>
        <translation>无功电能 Eq</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvPowerPower</name>
    <message>
        <source>Reactive power calculation method</source>
        <translation>无功功率计算方法</translation>
    </message>
    <message>
        <source>IEEE 1459</source>
        <translation>IEEE 1459</translation>
    </message>
    <message>
        <source>Budeanu</source>
        <translation>布德亚努 (Budeanu)</translation>
    </message>
    <message>
        <source>Active power P</source>
        <translation>有功功率 P</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>无功功率</translation>
    </message>
    <message>
        <source>Apparent power S</source>
        <translation>视在功率 S</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>畸变功率</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>记录事件</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Reactive power Q_B</source>
        <translation>无功功率 Q_B</translation>
    </message>
    <message>
        <source>Distortion power D</source>
        <translation>畸变功率 D</translation>
    </message>
    <message>
        <source>Reactive power Q_1</source>
        <translation>无功功率 Q_1</translation>
    </message>
    <message>
        <source>Distortion power S_N</source>
        <translation>畸变功率 S_N</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvSettingsPreview</name>
    <message>
        <source>Settings []</source>
        <translation>设置 []</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardAdditional</name>
    <message>
        <source>Control Signals</source>
        <translation>控制信号</translation>
    </message>
    <message>
        <source>Time interval</source>
        <translation>时间间隔</translation>
    </message>
    <message>
        <source>% of measurements</source>
        <translation>测量值的 %</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>[kHz]</source>
        <translation>[kHz]</translation>
    </message>
    <message>
        <source>[% Un]</source>
        <translation>[% Un]</translation>
    </message>
    <message>
        <source>0.1</source>
        <translation>0.1</translation>
    </message>
    <message>
        <source>0.5</source>
        <translation>0.5</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>tan(φ) coefficient</source>
        <translation>tan(φ) 系数</translation>
    </message>
    <message>
        <source>Coefficient tan(φ) less than</source>
        <translation>tan(φ) 系数小于</translation>
    </message>
    <message>
        <source>*Note, threshold set on 0.00 value means no evaluation.</source>
        <translation>*注意：阈值设为 0.00 表示不进行评估。</translation>
    </message>
    <message>
        <source>15-minutes tan(φ) (4-quadrant)</source>
        <translation>15 分钟 tan(φ)（四象限）</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)L+ (1st quarter) less than</source>
        <translation>15 分钟 tan(φ)L+（第一象限）小于</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)C- (2nd quarter) greater than</source>
        <translation>15 分钟 tan(φ)C-（第二象限）大于</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)L- (3rd quarter) less than</source>
        <translation>15 分钟 tan(φ)L-（第三象限）小于</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)C+ (4th quarter) greater than</source>
        <translation>15 分钟 tan(φ)C+（第四象限）大于</translation>
    </message>
    <message>
        <source>15-minutes coefficients</source>
        <translation>15 分钟系数</translation>
    </message>
    <message>
        <source>15-minutes powers recording</source>
        <translation>15 分钟功率记录</translation>
    </message>
    <message>
        <source>15-minutes tan(φ) recording</source>
        <translation>15 分钟 tan(φ) 记录</translation>
    </message>
    <message>
        <source>Power Factor</source>
        <translation>功率因数</translation>
    </message>
    <message>
        <source>10-minutes PF ≥</source>
        <translation>10 分钟 PF ≥</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardBase</name>
    <message>
        <source>Time interval</source>
        <translation>时间间隔</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>% of measurements</source>
        <translation>测量值的 %</translation>
    </message>
    <message>
        <source>100% of measurements</source>
        <translation>100% 的测量值</translation>
    </message>
    <message>
        <source>% of measurements (T1)</source>
        <translation>测量值的 % (T1)</translation>
    </message>
    <message>
        <source>100% of measurements (T2)</source>
        <translation>100% 的测量值 (T2)</translation>
    </message>
    <message>
        <source>Name of standard</source>
        <translation>标准名称</translation>
    </message>
    <message>
        <source>Averaging period</source>
        <translation>平均周期</translation>
    </message>
    <message>
        <source>Basic:</source>
        <translation>基本:</translation>
    </message>
    <message>
        <source>Additional:</source>
        <translation>附加:</translation>
    </message>
    <message>
        <source>Mains frequency</source>
        <translation>电网频率</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>允许偏差</translation>
    </message>
    <message>
        <source>+ [% fn]</source>
        <translation>+ [% fn]</translation>
    </message>
    <message>
        <source>+&amp;Delta;f [Hz]</source>
        <translation>+&amp;Delta;f [Hz]</translation>
    </message>
    <message>
        <source>- [% fn]</source>
        <translation>- [% fn]</translation>
    </message>
    <message>
        <source>-&amp;Delta;f [Hz]</source>
        <translation>-&amp;Delta;f [Hz]</translation>
    </message>
    <message>
        <source>Mains frequency (no synchronous connection)</source>
        <translation>电网频率（非同步连接）</translation>
    </message>
    <message>
        <source>Slow voltage changes</source>
        <translation>缓慢电压变化</translation>
    </message>
    <message>
        <source>+ [% Un]</source>
        <translation>+ [% Un]</translation>
    </message>
    <message>
        <source>+&amp;delta;U [%]</source>
        <translation>+&amp;delta;U [%]</translation>
    </message>
    <message>
        <source>- [% Un]</source>
        <translation>- [% Un]</translation>
    </message>
    <message>
        <source>-&amp;delta;U [%]</source>
        <translation>-&amp;delta;U [%]</translation>
    </message>
    <message>
        <source>Tolerance U&lt;sub&gt;1%&lt;/sub&gt;</source>
        <translation>允许偏差 U&lt;sub&gt;1%&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Tolerance U&lt;sub&gt;99%&lt;/sub&gt;</source>
        <translation>允许偏差 U&lt;sub&gt;99%&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>短时闪变严重度 Pst</translation>
    </message>
    <message>
        <source>[---]</source>
        <translation>[---]</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>长时闪变严重度 Plt</translation>
    </message>
    <message>
        <source>Voltage unbalance U2/U1</source>
        <translation>电压不平衡 U2/U1</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>Voltage unbalance U0/U1</source>
        <translation>电压不平衡 U0/U1</translation>
    </message>
    <message>
        <source>Voltage unbalance</source>
        <translation>电压不平衡</translation>
    </message>
    <message>
        <source>+K&lt;sub&gt;2U&lt;/sub&gt; [%]</source>
        <translation>+K&lt;sub&gt;2U&lt;/sub&gt; [%]</translation>
    </message>
    <message>
        <source>+K&lt;sub&gt;0U&lt;/sub&gt; [%]</source>
        <translation>+K&lt;sub&gt;0U&lt;/sub&gt; [%]</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Flicker severity</source>
        <translation>闪变严重度</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;ST&lt;/sub&gt;</source>
        <translation>P&lt;sub&gt;ST&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;LT&lt;/sub&gt;</source>
        <translation>P&lt;sub&gt;LT&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Under extreme</source>
        <translation>极低</translation>
    </message>
    <message>
        <source>f &lt;</source>
        <translation>f &lt;</translation>
    </message>
    <message>
        <source>Under</source>
        <translation>偏低</translation>
    </message>
    <message>
        <source>≤ f &lt;</source>
        <translation>≤ f &lt;</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>偏高</translation>
    </message>
    <message>
        <source>Over extreme</source>
        <translation>极高</translation>
    </message>
    <message>
        <source>≤ f</source>
        <translation>≤ f</translation>
    </message>
    <message>
        <source>[Hz]</source>
        <translation>[Hz]</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardBaseNew</name>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Enable logging according to:</source>
        <translation>启用记录，依据:</translation>
    </message>
    <message>
        <source>Averaging period</source>
        <translation>平均周期</translation>
    </message>
    <message>
        <source>Basic:</source>
        <translation>基本:</translation>
    </message>
    <message>
        <source>Additional:</source>
        <translation>附加:</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardEvents</name>
    <message>
        <source>Swells</source>
        <translation>暂升</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>% Un</source>
        <translation>% Un</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>Short term/long term interruption threshold</source>
        <translation>短时/长时中断阈值</translation>
    </message>
    <message>
        <source>[s]</source>
        <translation>[s]</translation>
    </message>
    <message>
        <source>Transient interruption threshold</source>
        <translation>瞬时中断阈值</translation>
    </message>
    <message>
        <source>i &lt;</source>
        <translation>i &lt;</translation>
    </message>
    <message>
        <source>Short term interruption threshold</source>
        <translation>短时中断阈值</translation>
    </message>
    <message>
        <source>≤ i &lt;</source>
        <translation>≤ i &lt;</translation>
    </message>
    <message>
        <source>Long term interruption threshold</source>
        <translation>长时中断阈值</translation>
    </message>
    <message>
        <source>Very long term interruption threshold</source>
        <translation>超长时中断阈值</translation>
    </message>
    <message>
        <source>Catastrophic interruption threshold</source>
        <translation>灾难性中断阈值</translation>
    </message>
    <message>
        <source>≤ i</source>
        <translation>≤ i</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>暂降</translation>
    </message>
    <message>
        <source>Rapid Voltage Changes (RVC)</source>
        <translation>快速电压变化 (RVC)</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>滞回</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardHarmonics</name>
    <message>
        <source>Time interval</source>
        <translation>时间间隔</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>% of measurements</source>
        <translation>测量值的 %</translation>
    </message>
    <message>
        <source>100% of measurements</source>
        <translation>100% 的测量值</translation>
    </message>
    <message>
        <source>% of measurements (3 s)</source>
        <translation>测量值的 %（3 s）</translation>
    </message>
    <message>
        <source>% of measurements (10 min)</source>
        <translation>测量值的 %（10 min）</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits</source>
        <translation>谐波幅值限值</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>Harmonic factor</source>
        <translation>谐波系数</translation>
    </message>
    <message>
        <source>+KU [%]</source>
        <translation>+KU [%]</translation>
    </message>
    <message>
        <source>% of measurements (T1)</source>
        <translation>测量值的 % (T1)</translation>
    </message>
    <message>
        <source>100% of measurements (T2)</source>
        <translation>100% 的测量值 (T2)</translation>
    </message>
    <message>
        <source>Voltage harmonics amplitudes</source>
        <translation>电压谐波幅值</translation>
    </message>
    <message>
        <source>Threshold [%]</source>
        <translation>阈值 [%]</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>Current harmonics amplitudes</source>
        <translation>电流谐波幅值</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;SC&lt;/sub&gt;/I&lt;sub&gt;L&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;SC&lt;/sub&gt;/I&lt;sub&gt;L&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>≥</source>
        <translation>≥</translation>
    </message>
    <message>
        <source>Show harmonics</source>
        <translation>显示谐波</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶</translation>
    </message>
    <message>
        <source>7 ≤ h &lt; 11
[%]</source>
        <translation>7 ≤ h &lt; 11
[%]</translation>
    </message>
    <message>
        <source>Limits of odd harmonics</source>
        <translation>奇次谐波限值</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" vertical-align:sub;"&gt;Even harmonics limits [%]: odd harmonics above *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" vertical-align:sub;"&gt;偶次谐波限值 [%]：高于 * 的奇次谐波&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Limits of odd and even harmonics</source>
        <translation>奇次和偶次谐波限值</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>26</source>
        <translation>26</translation>
    </message>
    <message>
        <source>27</source>
        <translation>27</translation>
    </message>
    <message>
        <source>28</source>
        <translation>28</translation>
    </message>
    <message>
        <source>29</source>
        <translation>29</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>31</source>
        <translation>31</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
    <message>
        <source>33</source>
        <translation>33</translation>
    </message>
    <message>
        <source>34</source>
        <translation>34</translation>
    </message>
    <message>
        <source>35</source>
        <translation>35</translation>
    </message>
    <message>
        <source>36</source>
        <translation>36</translation>
    </message>
    <message>
        <source>37</source>
        <translation>37</translation>
    </message>
    <message>
        <source>38</source>
        <translation>38</translation>
    </message>
    <message>
        <source>39</source>
        <translation>39</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardInterharmonics</name>
    <message>
        <source>Voltage interharmonics amplitudes</source>
        <translation>电压间谐波幅值</translation>
    </message>
    <message>
        <source>Time interval</source>
        <translation>时间间隔</translation>
    </message>
    <message>
        <source>100% of measurements</source>
        <translation>100% 的测量值</translation>
    </message>
    <message>
        <source>(T2)</source>
        <translation>(T2)</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits</source>
        <translation>间谐波幅值限值</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardPreview</name>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>谐波</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>附加</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>间谐波</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvTimelineSelector</name>
    <message>
        <source>Quick summary</source>
        <translation>快速摘要</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Data analysis</source>
        <translation>数据分析</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>The temporary folder cannot take the recording.</source>
        <translation>临时文件夹无法容纳该记录。</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvVoltageAdditional</name>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Crest factor</source>
        <translation>峰值因数</translation>
    </message>
    <message>
        <source>Unbalance and symmetrical components</source>
        <translation>不平衡和对称分量</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>闪变</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>记录事件</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>短时闪变严重度 Pst</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>长时闪变严重度 Plt</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvVoltageBase</name>
    <message>
        <source>Phase-to-phase voltage</source>
        <translation>线电压</translation>
    </message>
    <message>
        <source>Log according to global averaging (average value)</source>
        <translation>按全局平均记录（平均值）</translation>
    </message>
    <message>
        <source>Log waveforms after each averaging period</source>
        <translation>每个平均周期后记录波形</translation>
    </message>
    <message>
        <source>Min/Max calculation period:</source>
        <translation>最小/最大值计算周期:</translation>
    </message>
    <message>
        <source>Log rapid voltage changes (RVC)</source>
        <translation>记录快速电压变化 (RVC)</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>滞回</translation>
    </message>
    <message>
        <source>%Un</source>
        <translation>%Un</translation>
    </message>
    <message>
        <source>Log waveforms and RMS 1/2</source>
        <translation>记录波形和 RMS 1/2</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>记录事件</translation>
    </message>
    <message>
        <source>Voltage channel</source>
        <translation>电压通道</translation>
    </message>
    <message>
        <source>Swells</source>
        <translation>暂升</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>暂降</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>N-PE voltage over limit</source>
        <translation>N-PE 电压超限</translation>
    </message>
    <message>
        <source>Waveshape variations</source>
        <translation>波形变化</translation>
    </message>
    <message>
        <source>Hold-off time</source>
        <translation>抑制时间</translation>
    </message>
    <message>
        <source>Phase jumps</source>
        <translation>相位跳变</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Log L+/L- voltage</source>
        <translation>记录 L+/L- 电压</translation>
    </message>
    <message>
        <source>Feature not supported by chosen analyzer</source>
        <translation>所选分析仪不支持此功能</translation>
    </message>
    <message>
        <source>Log waveforms</source>
        <translation>记录波形</translation>
    </message>
    <message>
        <source>Phase voltage</source>
        <translation>相电压</translation>
    </message>
    <message>
        <source>Phase voltage DC</source>
        <translation>相电压直流分量</translation>
    </message>
    <message>
        <source>Phase-to-phase voltage DC</source>
        <translation>线电压直流分量</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvasAdditional</name>
    <message>
        <source>Polish</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>English (US)</source>
        <translation>英语（美国）</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>乌克兰语</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>简体中文</translation>
    </message>
</context>
<context>
    <name>Vtl::ChangelogGetter</name>
    <message>
        <source>OQT-R18_EN.html</source>
        <translation>OQT-R18_EN.html</translation>
    </message>
    <message>
        <source>OQT-R26_R26K_R26Kx_EN.html</source>
        <translation>OQT-R26_R26K_R26Kx_EN.html</translation>
    </message>
    <message>
        <source>OQT-R35_R35B_R35M_R43_R64_R69_EN.html</source>
        <translation>OQT-R35_R35B_R35M_R43_R64_R69_EN.html</translation>
    </message>
    <message>
        <source>OQT-R57_EN.html</source>
        <translation>OQT-R57_EN.html</translation>
    </message>
    <message>
        <source>HQZ-R57_EN.html</source>
        <translation>HQZ-R57_EN.html</translation>
    </message>
    <message>
        <source>CHANGELOG_EN/</source>
        <translation>CHANGELOG_EN/</translation>
    </message>
</context>
<context>
    <name>Vtl::ClampsTypeSettingsController</name>
    <message>
        <source> max = </source>
        <translation> 最大 = </translation>
    </message>
    <message>
        <source> (min. hardware HWg required)</source>
        <translation> (需要最低硬件版本 HWg)</translation>
    </message>
</context>
<context>
    <name>Vtl::ConfigurationActionChoiceDialog</name>
    <message>
        <source>Recording settings wizard</source>
        <translation>记录设置向导</translation>
    </message>
    <message>
        <source>Start recording settings wizard for easy analyzer set up. Send settings to an analyzer and start a power study recording.</source>
        <translation>启动记录设置向导，轻松设置分析仪。将设置发送到分析仪并开始电能质量记录。</translation>
    </message>
    <message>
        <source>Advanced recording settings</source>
        <translation>高级记录设置</translation>
    </message>
    <message>
        <source>Open recording settings window for advanced settings. Send settings to analyzer and start a power study recording.</source>
        <translation>打开记录设置窗口进行高级设置。将设置发送到分析仪并开始电能质量记录。</translation>
    </message>
    <message>
        <source>Open settings file</source>
        <translation>打开设置文件</translation>
    </message>
    <message>
        <source>Open saved settings file. Send settings to an analyzer and start a power study recording.</source>
        <translation>打开已保存的设置文件。将设置发送到分析仪并开始电能质量记录。</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>记录设置</translation>
    </message>
    <message>
        <source>Use only advanced recording settings</source>
        <translation>仅使用高级记录设置</translation>
    </message>
    <message>
        <source>The recording settings wizard is not available in this version of the program. Use the advanced recording settings.</source>
        <translation>本版本程序不提供记录设置向导。请使用高级记录设置。</translation>
    </message>
</context>
<context>
    <name>Vtl::NewVersionDialog</name>
    <message>
        <source>NEW_VERSION_DIALOG_TITLE</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>NEW_VERSION_INFORMATION</source>
        <translation>应用程序已发布新版本。</translation>
    </message>
    <message>
        <source>NEW_VERSION_QUESTION</source>
        <translation>是否立即安装？</translation>
    </message>
    <message>
        <source>DONT_ASK_AGAIN_FOR_THIS_VERSION</source>
        <translation>此版本不再询问</translation>
    </message>
</context>
<context>
    <name>Vtl::NewVersionInstallationFailureDialog</name>
    <message>
        <source>NEW_VERSION__INSTALLATION_FAILURE_DIALOG_TITLE</source>
        <translation>应用程序更新失败</translation>
    </message>
    <message>
        <source>NEW_VERSION_INSTALLTION_FAILURE_INFORMATION</source>
        <translation>更新到新版本的应用程序失败。</translation>
    </message>
    <message>
        <source>NEW_VERSION_INSTALLTION_FAILURE_ADDITIONAL_INFORMATION</source>
        <translation>如果问题仍然存在，请从我们的网站下载安装程序。</translation>
    </message>
</context>
<context>
    <name>Vtl::NewVersionInstallationHandler</name>
    <message>
        <source>DOWNLOADING_NEW_VERSION</source>
        <translation>正在下载新版本</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vtl::RegistrationTimeline</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>Vtl::StartupUpdateCheck</name>
    <message>
        <source>DOWNLOADING_FIRMWARE</source>
        <translation>正在下载固件</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vtl::StartupWindowDialog</name>
    <message>
        <source>Set up and recording</source>
        <translation>设置与记录</translation>
    </message>
    <message>
        <source>Set up an analyzer and start a power study recording.</source>
        <translation>设置分析仪并开始电能质量记录。</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>实时模式</translation>
    </message>
    <message>
        <source>View waveforms, phasors and measurements values in real time.</source>
        <translation>实时查看波形、相量和测量值。</translation>
    </message>
    <message>
        <source>Get recorded data</source>
        <translation>获取记录的数据</translation>
    </message>
    <message>
        <source>Get data from an analyzer. View results in plots and tables. Analyze and create reports.</source>
        <translation>从分析仪获取数据。以曲线图和表格查看结果。进行分析并生成报告。</translation>
    </message>
    <message>
        <source>Open data file</source>
        <translation>打开数据文件</translation>
    </message>
    <message>
        <source>Open a saved data file. View results in plots and tables. Analyze and create reports.</source>
        <translation>打开已保存的数据文件。以曲线图和表格查看结果。进行分析并生成报告。</translation>
    </message>
    <message>
        <source>Startup window</source>
        <translation>启动窗口</translation>
    </message>
    <message>
        <source>Select an action:</source>
        <translation>选择操作:</translation>
    </message>
    <message>
        <source>Show this window during startup</source>
        <translation>启动时显示此窗口</translation>
    </message>
</context>
<context>
    <name>Vtl::WiFiAccessPointSettings</name>
    <message>
        <source>Settings:</source>
        <translation>设置:</translation>
    </message>
    <message>
        <source>Network name (SSID)</source>
        <translation>网络名称 (SSID)</translation>
    </message>
    <message>
        <source>Desired SSID of WiFi network broadcasted by the analyzer</source>
        <translation>分析仪所广播 WiFi 网络的期望 SSID</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Desired password of WiFi network broadcasted by the analyzer</source>
        <translation>分析仪所广播 WiFi 网络的期望密码</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Confirmation of desired password of WiFi network broadcasted by the analyzer</source>
        <translation>确认分析仪所广播 WiFi 网络的期望密码</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Restores default settings</source>
        <translation>恢复默认设置</translation>
    </message>
</context>
<context>
    <name>Vtl::WiFiSettings</name>
    <message>
        <source>WiFi Settings:</source>
        <translation>WiFi 设置:</translation>
    </message>
    <message>
        <source>Access Point</source>
        <translation>接入点</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>客户端</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Discard changed settings</source>
        <translation>放弃更改的设置</translation>
    </message>
    <message>
        <source>Save settings to the analyzer database</source>
        <translation>将设置保存到分析仪数据库</translation>
    </message>
    <message>
        <source>Save settings to the analyzer database and send them to the analyzer</source>
        <translation>将设置保存到分析仪数据库并发送到分析仪</translation>
    </message>
    <message>
        <source>Feature not supported in current firmware version. Update the analyzer's firmware</source>
        <translation>当前固件版本不支持此功能。请更新分析仪固件</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizard</name>
    <message>
        <source>Recording settings wizard</source>
        <translation>记录设置向导</translation>
    </message>
    <message>
        <source>Triggering</source>
        <translation>触发</translation>
    </message>
    <message>
        <source>Please select recording trigger</source>
        <translation>请选择记录触发方式</translation>
    </message>
    <message>
        <source>Measurement interval</source>
        <translation>测量间隔</translation>
    </message>
    <message>
        <source>Please select measurement interval</source>
        <translation>请选择测量间隔</translation>
    </message>
    <message>
        <source>&lt;b&gt;Remember!&lt;/b&gt; Lower measurement interval time will result in greater volume of registered data. If you plan long term recording consider setting higher measurement interval time.</source>
        <translation>&lt;b&gt;请注意！&lt;/b&gt;测量间隔时间越短，记录的数据量越大。如计划长期记录，请考虑设置较长的测量间隔时间。</translation>
    </message>
    <message>
        <source>Probes type</source>
        <translation>探头类型</translation>
    </message>
    <message>
        <source>Please select probes type</source>
        <translation>请选择探头类型</translation>
    </message>
    <message>
        <source>[V]</source>
        <translation>[V]</translation>
    </message>
    <message>
        <source>Nominal voltage Un</source>
        <translation>标称电压 Un</translation>
    </message>
    <message>
        <source>Please select nominal voltage Un value</source>
        <translation>请选择标称电压 Un 的值</translation>
    </message>
    <message>
        <source>[Hz]</source>
        <translation>[Hz]</translation>
    </message>
    <message>
        <source>Nominal frequency fn</source>
        <translation>标称频率 fn</translation>
    </message>
    <message>
        <source>Please select nominal frequency fn value</source>
        <translation>请选择标称频率 fn 的值</translation>
    </message>
    <message>
        <source>Mains system</source>
        <translation>电网系统</translation>
    </message>
    <message>
        <source>Please select mains system</source>
        <translation>请选择电网系统</translation>
    </message>
    <message>
        <source>Recording schedule</source>
        <translation>记录计划</translation>
    </message>
    <message>
        <source>Please set up recording schedule</source>
        <translation>请设置记录计划</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizardAnalyzerPage</name>
    <message>
        <source>Analyzer</source>
        <translation>分析仪</translation>
    </message>
    <message>
        <source>Please select analyzer model</source>
        <translation>请选择分析仪型号</translation>
    </message>
    <message>
        <source>Select analyzer:</source>
        <translation>选择分析仪:</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizardFinalPage</name>
    <message>
        <source>Wizard summary</source>
        <translation>向导摘要</translation>
    </message>
    <message>
        <source>What would you like to do with your configuration?</source>
        <translation>您希望如何处理此配置？</translation>
    </message>
    <message>
        <source>Send settings</source>
        <translation>发送设置</translation>
    </message>
    <message>
        <source>Send configuration to analyzer.</source>
        <translation>将配置发送到分析仪。</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>Save analyzer configuration to file.</source>
        <translation>将分析仪配置保存到文件。</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Go to Advanced recording settings.</source>
        <translation>转到高级记录设置。</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizardPresetPage</name>
    <message>
        <source>Scenarios</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>Please select one of the predefined configuration</source>
        <translation>请选择一个预定义的配置</translation>
    </message>
    <message>
        <source>Select scenario:</source>
        <translation>选择场景:</translation>
    </message>
    <message>
        <source>Select standard:</source>
        <translation>选择标准:</translation>
    </message>
    <message>
        <source>Additional averaging period:</source>
        <translation>附加平均周期:</translation>
    </message>
    <message>
        <source>Scenario %1</source>
        <translation>场景 %1</translation>
    </message>
    <message>
        <source>Standard %1</source>
        <translation>标准 %1</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::PresetScenarioTable</name>
    <message>
        <source>All Parameters</source>
        <translation>全部参数</translation>
    </message>
    <message>
        <source>Data Logging (V, I, Hz, THD)</source>
        <translation>数据记录 (V, I, Hz, THD)</translation>
    </message>
    <message>
        <source>Power Study / Energy Audit</source>
        <translation>电能质量研究 / 能源审计</translation>
    </message>
    <message>
        <source>Harmonics to Class A</source>
        <translation>A 级谐波</translation>
    </message>
    <message>
        <source>Power Quality to Class A</source>
        <translation>A 级电能质量</translation>
    </message>
    <message>
        <source>Harmonics to Class S</source>
        <translation>S 级谐波</translation>
    </message>
    <message>
        <source>Power Quality to Class S</source>
        <translation>S 级电能质量</translation>
    </message>
</context>
<context>
    <name>ZulCegValueTypeNamer</name>
    <message>
        <source>Uh%1</source>
        <translation>Uh%1</translation>
    </message>
    <message>
        <source>Ih%1</source>
        <translation>Ih%1</translation>
    </message>
    <message>
        <source>Ph%1</source>
        <translation>Ph%1</translation>
    </message>
    <message>
        <source>Qh%1</source>
        <translation>Qh%1</translation>
    </message>
    <message>
        <source>THDU</source>
        <translation>THDU</translation>
    </message>
    <message>
        <source>THDI</source>
        <translation>THDI</translation>
    </message>
</context>
</TS>